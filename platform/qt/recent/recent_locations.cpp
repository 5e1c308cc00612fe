/*
 * Each path is a fixed name appended to a data folder, the user's own from xdgBaseFolder or a
 * sandbox's, so both share one layout.
 */
#include "platform/qt/recent/recent_locations.h"

#include "platform/qt/recent/xdg_base_folder.h"

namespace platform::qt {

QString userDataFolder() {
    return xdgBaseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString xbelListIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/recently-used.xbel");
}

QString xbelListPath() {
    return xbelListIn(userDataFolder());
}

QString kdeRecentDocumentsIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/RecentDocuments");
}

QString kdeRecentDocumentsFolder() {
    return kdeRecentDocumentsIn(userDataFolder());
}

}  // namespace platform::qt
