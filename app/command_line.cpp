/*
 * Turns the arguments into one CommandLine in two steps: a loop records the program's own flags,
 * steps over the toolkit's options and stops at the first argument it does not know with a usage
 * problem; then a fixed order picks a single action from the recorded flags. Repeated flags count
 * once, and flags that look like they conflict are judged only after help and version have had
 * their turn.
 */
#include "app/command_line.h"

#include <algorithm>

namespace wisplet {

const char* const HelpText =
    "Usage: wisplet [--empty-now [--notify] | --exit | --help | --version]\n"
    "Keeps the desktop's list of recently used documents empty.\n"
    "\n"
    "Wisplet sits as an icon in the notification area. A click on the icon\n"
    "empties the list; a right click opens its menu, whose Options window can\n"
    "have the list emptied every 1 to 99 minutes as well. One Wisplet runs per\n"
    "session: starting it again opens the options of the one that runs.\n"
    "\n"
    "  --empty-now  empty the lists now and exit: the running Wisplet does it,\n"
    "               or, when none runs, this command alone (no icon, no\n"
    "               settings); exit status 0 when every list was emptied;\n"
    "               a list that cannot be emptied is also told in a desktop\n"
    "               notification\n"
    "  --notify     with --empty-now: tell a success in a desktop notification\n"
    "               too (the desktop entry's action passes it)\n"
    "  --exit       have the running Wisplet end as its Exit does (settings\n"
    "               saved, icon removed) and wait until it has; when none\n"
    "               runs, do nothing; exit status 0 in both cases\n"
    "  -h, --help   show this help and exit (/? as well)\n"
    "  --version    show the version and exit\n";

namespace {

// Qt reads its options with one dash or two.
std::string_view withoutDashes(std::string_view argument) {
    // The caller passes only arguments longer than one character that start with '-', so this
    // never removes more than the argument holds; "-style" and "--style" both give "style".
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             std::span<const ToolkitOption> toolkitOptions) {
    bool help = false;
    bool version = false;
    bool emptyNow = false;
    bool exit = false;
    bool notify = false;
    // An index loop rather than a range loop, because a toolkit option that takes a value moves i
    // on past that value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // "/?" is how Windows programs are asked for help.
        if (argument == "--help" || argument == "-h" || argument == "/?") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        if (argument == "--empty-now") {
            emptyNow = true;
            continue;
        }
        if (argument == "--exit") {
            exit = true;
            continue;
        }
        if (argument == "--notify") {
            notify = true;
            continue;
        }
        // A lone "-" has size 1, so it is not taken as an option and ends as an unexpected
        // argument below.
        if (argument.size() > 1 && argument.front() == '-') {
            const std::string_view name = withoutDashes(argument);
            const auto option =
                std::find_if(toolkitOptions.begin(), toolkitOptions.end(),
                             [&](const ToolkitOption& known) { return known.name == name; });
            if (option != toolkitOptions.end()) {
                // The next argument is taken as the value whatever it looks like: in "-style
                // --help" the "--help" is swallowed as the value; a value-taking option in last
                // place is a usage error.
                if (option->takesValue && ++i == arguments.size()) {
                    return {CommandLine::Action::Usage,
                            "option " + std::string(argument) + " needs a value"};
                }
                continue;
            }
            // Qt also takes a few options with the value joined by "=".
            const auto equals = name.find('=');
            if (equals != std::string_view::npos &&
                std::any_of(toolkitOptions.begin(), toolkitOptions.end(),
                            [&](const ToolkitOption& known) {
                                return known.takesValue && known.name == name.substr(0, equals);
                            })) {
                continue;
            }
            return {CommandLine::Action::Usage, "unknown option " + std::string(argument)};
        }
        // Any argument not starting with '-' ends parsing at once, as the program takes no plain
        // words.
        return {CommandLine::Action::Usage, "unexpected argument " + std::string(argument)};
    }
    // Help outranks everything, so "--exit --empty-now --help" shows the help rather than the
    // conflict; version comes next.
    if (help) {
        return {CommandLine::Action::Help, {}};
    }
    if (version) {
        return {CommandLine::Action::Version, {}};
    }
    if (emptyNow && exit) {
        return {CommandLine::Action::Usage, "--empty-now and --exit cannot go together"};
    }
    if (notify && !emptyNow) {
        return {CommandLine::Action::Usage, "option --notify goes with --empty-now"};
    }
    if (exit) {
        return {CommandLine::Action::Exit, {}};
    }
    // notify can only be true here together with emptyNow, so a plain Run always carries false.
    return {emptyNow ? CommandLine::Action::EmptyNow : CommandLine::Action::Run, {}, notify};
}

}  // namespace wisplet
