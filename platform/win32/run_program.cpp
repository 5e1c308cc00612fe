// The program's start on Windows: the Win32 binding runs the start-up form
// and the event loop.
#include "platform/win32/windows_api.h"

#include "platform/program.h"
#include "platform/win32/win32_platform.h"

namespace platform {

int runProgram(int /*argc*/, char** /*argv*/, const std::function<void()>& startUp) {
    win32::Win32Platform binding(GetModuleHandleW(nullptr));
    return binding.run(startUp);
}

}  // namespace platform
