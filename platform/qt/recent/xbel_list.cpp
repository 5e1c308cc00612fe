#include "platform/qt/recent/xbel_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/qt/recent/overwrite_in_place.h"
#include "platform/qt/recent/replace_file_contents.h"
#include "platform/qt/recent/same_file.h"

namespace platform::qt {

namespace {

XbelFailure::Kind nonRegularKind(mode_t mode) {
    if (S_ISLNK(mode)) {
        return XbelFailure::Kind::Link;
    }
    if (S_ISDIR(mode)) {
        return XbelFailure::Kind::Folder;
    }
    return XbelFailure::Kind::NotAFile;
}

bool folderIsWritable(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(folder.constData(), W_OK) == 0;
}

XbelFailure unwritable(const QString& reason) {
    return {XbelFailure::Kind::Unwritable, reason};
}

}  // namespace

QByteArray emptyXbelDocument() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        "></xbel>");
}

std::optional<XbelFailure> emptyXbelList(const QString& path) {
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return XbelFailure{XbelFailure::Kind::Unreachable,
                           QString::fromLocal8Bit(std::strerror(errno))};
    }
    if (!S_ISREG(found.st_mode)) {
        return XbelFailure{nonRegularKind(found.st_mode), {}};
    }
    const QByteArray empty = emptyXbelDocument();
    // Renaming a new file over a hard link would cut it off from its other
    // names, and an unwritable folder takes no new file: rewrite it through
    // its own inode instead.
    if (found.st_nlink == 1 && folderIsWritable(path)) {
        const ReplaceResult replaced = replaceFileContents(path, found, empty);
        if (replaced.status == ReplaceResult::Status::Replaced) {
            return std::nullopt;
        }
        if (replaced.status == ReplaceResult::Status::Failed) {
            return unwritable(replaced.reason);
        }
    }
    if (const auto reason = overwriteInPlace(path, found, empty)) {
        return unwritable(*reason);
    }
    return std::nullopt;
}

bool xbelListRefilled(const QString& path) {
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0 || !S_ISREG(found.st_mode)) {
        return false;
    }
    const QByteArray empty = emptyXbelDocument();
    if (found.st_size != empty.size()) {
        return true;
    }
    // Same size: compare the few bytes, as another program may have written
    // an equally short list. Opened like the file it was a moment ago, so a
    // FIFO slipped into its place cannot hold the check up.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    struct stat now {};
    return ::fstat(fd, &now) == 0 && isSameRegularFile(now, found) &&
           file.read(empty.size() + 1) != empty;
}

}  // namespace platform::qt
