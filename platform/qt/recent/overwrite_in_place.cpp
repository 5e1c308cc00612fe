#include "platform/qt/recent/overwrite_in_place.h"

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

}  // namespace

std::optional<QString> overwriteInPlace(const QString& path, const struct stat& found,
                                        const QByteArray& contents) {
    // O_NONBLOCK: should a FIFO have taken the file's place, opening it must not
    // wait for a reader; the identity check below then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return lastSystemError();
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return lastSystemError();
    }
    if (!isSameRegularFile(now, found)) {
        return QStringLiteral("it was replaced by something else meanwhile");
    }
    if (!file.resize(0) || file.write(contents) != contents.size() || !file.flush()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace platform::qt
