// The program's start, provided by the binding linked into the executable:
// it sets the platform up, runs startUp (which creates and shows the start-up
// form) and then the event loop until the end operation.
#pragma once

#include <functional>

namespace platform {

int runProgram(int argc, char** argv, const std::function<void()>& startUp);

}  // namespace platform
