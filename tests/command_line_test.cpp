// What a start is asked to do by its command line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace wisplet {
namespace {

using Action = CommandLine::Action;

constexpr std::array<ToolkitOption, 2> Toolkit{{{"platform", true}, {"reverse", false}}};

struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    bool notifySuccess = false;
};

TEST(CommandLineTest, TellsWhatToDo) {
    const std::vector<Case> cases = {
        {{}, Action::Run},
        {{"--empty-now"}, Action::EmptyNow},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        // Windows' way to ask, taken everywhere: no argument is a path.
        {{"/?"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--empty-now", "--help"}, Action::Help},
        {{"--exit"}, Action::Exit},
        {{"--exit", "--version"}, Action::Version},
        // The desktop action's way: success is told too.
        {{"--empty-now", "--notify"}, Action::EmptyNow, true},
        {{"--notify", "--empty-now"}, Action::EmptyNow, true},
        {{"--notify"}, Action::Usage},
        // The toolkit's own options, with one dash or two, are let through.
        {{"-platform", "offscreen"}, Action::Run},
        {{"--platform", "xcb", "--empty-now"}, Action::EmptyNow},
        {{"-reverse"}, Action::Run},
        {{"-platform=offscreen"}, Action::Run},
        // Anything else is a usage error, even beside --help.
        {{"--bogus"}, Action::Usage},
        {{"--help", "--bogus"}, Action::Usage},
        {{"document.txt"}, Action::Usage},
        {{"-platform"}, Action::Usage},
        {{"-reverse=1"}, Action::Usage},
        {{"--empty"}, Action::Usage},
        {{"-"}, Action::Usage},
        {{"--empty-now", "--exit"}, Action::Usage},
        {{"-exit"}, Action::Usage},
        {{"/h"}, Action::Usage},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto argument : c.arguments) {
            shown += std::string(argument) + " ";
        }
        const CommandLine command = ParseCommandLine(c.arguments, Toolkit);
        EXPECT_EQ(command.action, c.action) << shown;
        EXPECT_EQ(command.problem.empty(), c.action != Action::Usage) << shown;
        EXPECT_EQ(command.notifySuccess, c.notifySuccess) << shown;
    }
}

TEST(CommandLineTest, TheHelpNamesEveryOption) {
    for (const char* option : {"--empty-now", "--notify", "--exit", "--help", "-h", "/?", "--version"}) {
        EXPECT_NE(std::string(HelpText).find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace wisplet
