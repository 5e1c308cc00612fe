/*
 * Looks only at the environment and the file system, opening no connection.
 */
#include "platform/qt/recent/session_bus_available.h"

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <system_error>

namespace platform::qt {

bool sessionBusAvailable() {
    // Any non-empty address counts, even one that is not valid.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty()) {
        return false;
    }
    std::error_code error;
    // The error_code overload returns false rather than throwing when the runtime folder or socket
    // is missing.
    return std::filesystem::is_socket(
        QFile::encodeName(runtimeFolder + QStringLiteral("/bus")).toStdString(), error);
}

}  // namespace platform::qt
