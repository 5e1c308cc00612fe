// Whether a path still names the file that was examined a moment ago.
#pragma once

#include <sys/stat.h>

#include <QString>

namespace platform::qt {

// True when `path` (not following a symbolic link) is a regular file with the
// device and inode of `found`.
bool isStillSameRegularFile(const QString& path, const struct stat& found);

// True when `now` is a regular file with the device and inode of `found`.
bool isSameRegularFile(const struct stat& now, const struct stat& found);

}  // namespace platform::qt
