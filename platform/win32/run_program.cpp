// The program's start on Windows: one program per session, then the Win32
// binding runs the start-up form and the event loop.
#include "platform/win32/windows_api.h"

#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/console_output.h"
#include "platform/program.h"
#include "platform/win32/session_instance.h"
#include "platform/win32/win32_binding.h"

namespace platform {

namespace {

// How long a start waits for a program that holds the session but has no
// window to answer yet (starting) or any more (ending).
constexpr int MarkerLooks = 50;
constexpr DWORD MarkerLookMs = 100;

// A line for the person at the Command Prompt, and for the debugger output,
// where the program's other reports go.
void sayLine(const std::string& line) {
    writeStandardError("wisplet: " + line + "\n");
    win32::writeDebugOutput(line);
}

}  // namespace

int runProgram(int /*argc*/, char** /*argv*/, const std::function<void()>& startUp) {
    win32::SessionMarker marker;
    win32::WindowMessageChannel runningProgram;
    for (int look = 0; marker.heldElsewhere(); ++look) {
        if (const auto status =
                handToRunningProgram(runningProgram, InstanceRequest::ShowOptions, sayLine)) {
            return *status;
        }
        if (look == MarkerLooks) {
            sayLine("another Wisplet holds this session but does not answer");
            return ExitFailed;
        }
        Sleep(MarkerLookMs);
        marker.takeIfFree();
    }
    win32::Win32Binding binding(GetModuleHandleW(nullptr));
    win32::RequestWindow requests(binding);
    return binding.run(startUp);
}

int emptyRecentDocumentsNow(int /*argc*/, char** /*argv*/, EmptyNowSuccess /*success*/) {
    win32::WindowMessageChannel runningProgram;
    return emptyListsNow(runningProgram,
                         [] {
                             // The shell's own clear, which reports nothing.
                             ::SHAddToRecentDocs(SHARD_PIDL, nullptr);
                             return std::vector<Failure>{};
                         },
                         {sayLine, nullptr, nullptr});
}

int exitRunningProgram(int /*argc*/, char** /*argv*/) {
    win32::WindowMessageChannel runningProgram;
    return askRunningProgramToExit(runningProgram, sayLine);
}

std::span<const ToolkitOption> toolkitOptions() {
    return {};
}

}  // namespace platform
