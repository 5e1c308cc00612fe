// --exit on Linux: the running program ends as its Exit does and this start
// waits until it has, so that whoever asked (an upgrade, a script) may then
// replace or restart it. With none running there is nothing to do. It needs
// no display.
#include <QCoreApplication>
#include <optional>
#include <string>

#include "platform/program.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"
#include "platform/qt/session_lock.h"
#include "platform/second_start.h"

namespace platform {

int exitRunningProgram(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    qt::SessionBusChannel runningProgram;
    const auto say = [](const std::string& line) { qt::sayOnStandardError(line); };
    // A program that holds the session's lock but is on no bus of ours was
    // not ended: saying "none ran" would let an upgrade replace it running.
    return askRunningProgramToExit(runningProgram, say, [&]() -> std::optional<int> {
        qt::SessionLock lock;
        if (lock.take()) {
            return std::nullopt;
        }
        return refuseBesideUnreachableProgram(lock.holder(), say);
    });
}

}  // namespace platform
