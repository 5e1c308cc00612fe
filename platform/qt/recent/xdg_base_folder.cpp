/*
 * Resolves one XDG base folder from its environment variable, falling back to a folder under the
 * user's home.
 */
#include "platform/qt/recent/xdg_base_folder.h"

#include <QDir>

namespace platform::qt {

QString xdgBaseFolder(const char* variable, const QString& defaultUnderHome) {
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment)) {
        return QDir::cleanPath(fromEnvironment);
    }
    // Unset, empty and relative values all end here, e.g. "$HOME/.local/share".
    return QDir::homePath() + QLatin1Char('/') + defaultUnderHome;
}

}  // namespace platform::qt
