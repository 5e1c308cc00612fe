// KDE's older recent-documents list: a folder holding one .desktop link per
// recently used document.
#pragma once

#include <QList>
#include <QString>

namespace platform::qt {

// An entry (or the folder itself) that could not be removed or read.
struct KdeFolderProblem {
    QString path;
    QString systemReason;
};

// Removes the .desktop files directly in `folder` (a symbolic link is removed
// itself, never its target) and leaves everything else, subfolders included.
// Returns one problem per entry that could not be removed.
QList<KdeFolderProblem> emptyKdeRecentDocumentsFolder(const QString& folder);

}  // namespace platform::qt
