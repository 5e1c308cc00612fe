// Replaces a file's contents atomically: a new file written beside it is renamed
// over it, so a reader sees either the old contents or the new, never a mix.
// The new contents are not synced to the disk before the rename.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace platform::qt {

struct ReplaceResult {
    enum class Status {
        Replaced,
        NoFileBeside,  // nothing could be created in the folder; the old file is untouched
        Failed,        // the old file is untouched
    };
    Status status;
    QString reason;
};

// `found` is what lstat said of `path` just before: the replacement goes ahead
// only while `path` is still that same regular file, and it gets that file's mode.
ReplaceResult replaceFileContents(const QString& path, const struct stat& found,
                                  const QByteArray& contents);

}  // namespace platform::qt
