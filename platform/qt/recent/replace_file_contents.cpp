#include "platform/qt/recent/replace_file_contents.h"

#include <sys/stat.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "platform/qt/recent/same_file.h"

namespace platform::qt {

ReplaceResult replaceFileContents(const QString& path, const struct stat& found,
                                  const QByteArray& contents) {
    using Status = ReplaceResult::Status;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {Status::NoFileBeside, file.errorString()};
    }
    // QSaveFile resolves a symbolic link when it opens and would then write to
    // the link's target; make sure the name it will rename onto is still the
    // regular file that was checked.
    if (!isStillSameRegularFile(path, found)) {
        file.cancelWriting();
        return {Status::Failed, QStringLiteral("it was replaced by something else meanwhile")};
    }
    // QSaveFile adds the owner's write bit to the mode it copies; keep the old
    // mode exactly, read-only included.
    if (::fchmod(file.handle(), found.st_mode & 07777) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return {Status::Failed, reason};
    }
    if (file.write(contents) != contents.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Status::Failed, reason};
    }
    return {Status::Replaced, {}};
}

}  // namespace platform::qt
