// The program's entry. --help and --version answer on standard output and end
// at once, before anything touches the tray, the settings or the lists.
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/frm_wisplet.h"
#include "forms/build_info.h"
#include "platform/console_output.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    // The program's name is skipped when present; with argc 0 both ends are argv and the list is
    // empty.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The toolkit's own options are passed in so that the parser steps over them instead of
    // calling them unknown.
    const wisplet::CommandLine command =
        wisplet::ParseCommandLine(arguments, platform::toolkitOptions());
    switch (command.action) {
        case wisplet::CommandLine::Action::Help:
            platform::writeStandardOutput(wisplet::HelpText);
            return 0;
        case wisplet::CommandLine::Action::Version:
            platform::writeStandardOutput(std::string("wisplet ") + forms::build_info::Version +
                                          "\n" + forms::build_info::RightsNotice + "\n");
            return 0;
        // A usage error names the problem, then prints the whole help on standard error and ends
        // with status 2.
        case wisplet::CommandLine::Action::Usage:
            platform::writeStandardError("wisplet: " + command.problem + "\n" + wisplet::HelpText);
            return wisplet::ExitUsage;
        case wisplet::CommandLine::Action::EmptyNow:
            // --notify only chooses whether a success is told too; a list that cannot be emptied
            // is told in any case.
            return platform::emptyRecentDocumentsNow(argc, argv,
                                                     command.notifySuccess
                                                         ? platform::EmptyNowSuccess::Notified
                                                         : platform::EmptyNowSuccess::Quiet);
        case wisplet::CommandLine::Action::Exit:
            return platform::exitRunningProgram(argc, argv);
        case wisplet::CommandLine::Action::Run:
            break;
    }
    // Only a plain start reaches here; the runtime calls StartWisplet to create the main form.
    return platform::runProgram(argc, argv, wisplet::StartWisplet);
}
