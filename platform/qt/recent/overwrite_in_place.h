// Rewrites a file through its own inode, for when it cannot be replaced: other
// hard links keep naming it, and a folder that cannot be written is no obstacle.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::qt {

// `found` is what lstat said of `path` just before. The file is opened without
// following a symbolic link and written only if it is still that regular file.
// Returns the reason when it could not be rewritten.
std::optional<QString> overwriteInPlace(const QString& path, const struct stat& found,
                                        const QByteArray& contents);

}  // namespace platform::qt
