// The program's command line: what a start is asked to do.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/program.h"

namespace wisplet {

using platform::ToolkitOption;

struct CommandLine {
    enum class Action { Run, EmptyNow, Exit, Help, Version, Usage };
    Action action = Action::Run;
    std::string problem;  // with Usage: what was wrong
    // With EmptyNow: tell a success in a desktop notification too (--notify,
    // which the desktop entry's action passes).
    bool notifySuccess = false;
};

// `arguments` without the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             std::span<const ToolkitOption> toolkitOptions);

// The help text, for --help on standard output and after a usage error on
// standard error.
extern const char* const HelpText;

// Exit status of a start with arguments it does not know.
inline constexpr int ExitUsage = 2;

}  // namespace wisplet
