// Where this user's recent-documents lists live on a freedesktop system.
#pragma once

#include <QString>

namespace platform::qt {

// $XDG_DATA_HOME when it is set and absolute, else ~/.local/share.
QString dataFolder();

// GTK's list, shared by every GTK and GLib program.
QString xbelListPath();

// KDE's older list: one .desktop link per recently used document.
QString kdeRecentDocumentsFolder();

}  // namespace platform::qt
