// The data folders that sandboxed applications keep for themselves in the
// user's home, each with its own GTK list and KDE links.
#pragma once

#include <QList>
#include <QString>

namespace platform::qt {

struct SandboxedDataFolder {
    QString app;  // the Flatpak application's id, or the snap's name
    QString path;
};

// Every Flatpak application's ~/.var/app/<app>/data and every Snap revision's
// ~/snap/<name>/<revision>/.local/share that exists. A folder on the way that
// is a symbolic link (Snap's "current") is never followed, so nothing outside
// these trees is reached.
QList<SandboxedDataFolder> sandboxedDataFolders();

}  // namespace platform::qt
