// KDE's older recent-documents list: a folder holding one .desktop link per
// recently used document.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::qt {

// Removes the .desktop files directly in `folder` (a symbolic link is removed
// itself, never its target) and leaves everything else, subfolders included.
// Returns one line per entry that could not be removed.
QStringList emptyKdeRecentDocumentsFolder(const QString& folder);

}  // namespace platform::qt
