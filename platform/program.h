// The program's start, provided by the binding linked into the executable.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace platform {

// An option of the toolkit under the program (Qt's -platform and the like),
// left for the toolkit to read.
struct ToolkitOption {
    std::string_view name;  // without its leading dashes
    bool takesValue;
};

// Sets the platform up and, unless a program already runs in this session
// (which is then asked to open its options and this start ends), runs startUp
// (which creates and shows the start-up form) and the event loop until the
// end operation. Returns the exit status.
int runProgram(int argc, char** argv, const std::function<void()>& startUp);

// Whether --empty-now tells a success: a terminal or a script learns of it
// from the exit status; the desktop's action has only a notification to show.
enum class EmptyNowSuccess { Quiet, Notified };

// --empty-now: the program running in this session empties the lists; with
// none, this start empties them alone, with no tray icon and no settings.
// Failures are notified where the desktop has notifications, success only
// when asked. Returns the exit status: 0 when every list was emptied.
int emptyRecentDocumentsNow(int argc, char** argv, EmptyNowSuccess success);

// --exit: the program running in this session ends as its Exit does, and this
// start waits until it is gone; with none running it does nothing. Returns the
// exit status.
int exitRunningProgram(int argc, char** argv);

// The options of the toolkit under the program, which the command line lets
// through.
std::span<const ToolkitOption> toolkitOptions();

}  // namespace platform
