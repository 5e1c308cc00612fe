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

QString xbelListIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/recently-used.xbel");
}

QString xbelListPath() {
    return xbelListIn(dataFolder());
}

QString kdeRecentDocumentsIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/RecentDocuments");
}

QString kdeRecentDocumentsFolder() {
    return kdeRecentDocumentsIn(dataFolder());
}

}  // namespace platform::qt
