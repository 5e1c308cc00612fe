#include "platform/qt/recent/replace_file_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/qt/recent/same_file.h"

namespace platform::qt {

namespace {

QString lastSystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const QByteArray& contents) {
    const char* at = contents.constData();
    auto left = static_cast<std::size_t>(contents.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

ReplaceResult replaceFileContents(const QString& path, const struct stat& found,
                                  const QByteArray& contents) {
    using Status = ReplaceResult::Status;
    const QByteArray target = QFile::encodeName(path);
    // The new file beside the old one, named as GLib names its own.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return {Status::NoFileBeside, lastSystemError()};
    }
    // Whatever goes wrong from here leaves the old file as it was.
    const auto fail = [&](const QString& reason) {
        ::close(fd);
        ::unlink(temporary.constData());
        return ReplaceResult{Status::Failed, reason};
    };
    // The old file's mode exactly, read-only included.
    if (::fchmod(fd, found.st_mode & 07777) != 0 || !writeAll(fd, contents)) {
        return fail(lastSystemError());
    }
    // Not synced to the disk: a list being emptied holds nothing worth a
    // wait for the disk, and with many sandboxed lists the waits add up. The
    // rename still shows readers the old list or the new one, never a mix.
    if (::close(fd) != 0) {
        const QString reason = lastSystemError();
        ::unlink(temporary.constData());
        return {Status::Failed, reason};
    }
    // Rename replaces the name itself, never a link's target; it goes ahead
    // only while the name is still the regular file that was checked.
    if (!isStillSameRegularFile(path, found)) {
        ::unlink(temporary.constData());
        return {Status::Failed, QStringLiteral("it was replaced by something else meanwhile")};
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const QString reason = lastSystemError();
        ::unlink(temporary.constData());
        return {Status::Failed, reason};
    }
    return {Status::Replaced, {}};
}

}  // namespace platform::qt
