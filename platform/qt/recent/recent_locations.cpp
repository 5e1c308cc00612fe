#include "platform/qt/recent/recent_locations.h"

#include <QDir>

namespace platform::qt {

QString dataFolder() {
    // The base directory rules ignore a relative value as if it were unset.
    const QString fromEnvironment = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment)) {
        return QDir::cleanPath(fromEnvironment);
    }
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString xbelListPath() {
    return dataFolder() + QStringLiteral("/recently-used.xbel");
}

QString kdeRecentDocumentsFolder() {
    return dataFolder() + QStringLiteral("/RecentDocuments");
}

}  // namespace platform::qt
