// The options Qt reads from the command line itself (QGuiApplication and
// QApplication), which the program lets through to it.
#include <array>

#include "platform/program.h"

namespace platform {

namespace {

constexpr std::array<ToolkitOption, 22> QtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"qmljsdebugger", true},
    {"testability", false},
}};

}  // namespace

std::span<const ToolkitOption> toolkitOptions() {
    return QtOptions;
}

}  // namespace platform
