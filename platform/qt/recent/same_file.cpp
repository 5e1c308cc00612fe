/*
 * Identity is device plus inode, and a non-regular file never matches.
 */
#include "platform/qt/recent/same_file.h"

#include <QFile>

namespace platform::qt {

bool isSameRegularFile(const struct stat& now, const struct stat& found) {
    return S_ISREG(now.st_mode) && now.st_dev == found.st_dev && now.st_ino == found.st_ino;
}

bool isStillSameRegularFile(const QString& path, const struct stat& found) {
    struct stat now {};
    // A failing lstat, such as for a vanished path, counts as not the same.
    return ::lstat(QFile::encodeName(path).constData(), &now) == 0 && isSameRegularFile(now, found);
}

}  // namespace platform::qt
