// Where this user's recent-documents lists live on a freedesktop system.
#pragma once

#include <QString>

namespace platform::qt {

// $XDG_DATA_HOME when it is set and absolute, else ~/.local/share.
QString userDataFolder();

// GTK's list in a data folder, shared by every GTK and GLib program that
// keeps its data there.
QString xbelListIn(const QString& dataFolder);
QString xbelListPath();  // in the user's own data folder

// KDE's older list in a data folder: one .desktop link per recently used
// document.
QString kdeRecentDocumentsIn(const QString& dataFolder);
QString kdeRecentDocumentsFolder();  // in the user's own data folder

}  // namespace platform::qt
