// The program's entry. --help and --version answer on standard output and end
// at once, before anything touches the tray, the settings or the lists.
#include <cstdio>
#include <string_view>

#include "app/frm_wisplet.h"
#include "forms/build_info.h"
#include "platform/program.h"

namespace {

constexpr const char* HelpText =
    "Usage: wisplet [--help | --version]\n"
    "Keeps the desktop's list of recently used documents empty.\n"
    "\n"
    "Wisplet sits as an icon in the notification area. A click on the icon\n"
    "empties the list; a right click opens its menu, whose Options window can\n"
    "have the list emptied every 1 to 99 minutes as well.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("wisplet %s\n%s\n", forms::build_info::Version,
                        forms::build_info::RightsNotice);
            return 0;
        }
    }
    return platform::runProgram(argc, argv, wisplet::StartWisplet);
}
