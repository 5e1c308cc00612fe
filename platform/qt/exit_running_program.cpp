// --exit on Linux: the running program ends as its Exit does and this start
// waits until it has, so that whoever asked (an upgrade, a script) may then
// replace or restart it. With none running there is nothing to do. It needs
// no display.
#include <QCoreApplication>
#include <string>

#include "platform/program.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"
#include "platform/second_start.h"

namespace platform {

int exitRunningProgram(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    qt::SessionBusChannel runningProgram;
    return askRunningProgramToExit(runningProgram,
                                   [](const std::string& line) { qt::sayOnStandardError(line); });
}

}  // namespace platform
