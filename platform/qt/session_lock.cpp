#include "platform/qt/session_lock.h"

#include <QStandardPaths>

#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"

namespace platform::qt {

namespace {

// A holder may let go between a failed attempt and the reading of its lock.
constexpr int TakeAttempts = 3;

}  // namespace

SessionLock::SessionLock() {
    if (const QString file = path(); !file.isEmpty()) {
        lock_ = std::make_unique<QLockFile>(file);
        // Held for the whole run: only a holder that no longer runs makes it
        // stale, never its age.
        lock_->setStaleLockTime(0);
    }
}

QString SessionLock::path() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString()
                            : folder + QLatin1Char('/') + applicationId() + QStringLiteral(".lock");
}

bool SessionLock::take() {
    if (!lock_) {
        sayOnStandardError(std::string(
            "no private runtime folder to hold the session's lock in; another start may run a "
            "second Wisplet"));
        return true;
    }
    for (int attempt = 0; attempt < TakeAttempts; ++attempt) {
        // tryLock removes a stale lock itself and takes it then.
        if (lock_->tryLock(0)) {
            return true;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            const QString reason = lock_->error() == QLockFile::PermissionError
                                       ? QStringLiteral("permission denied")
                                       : QStringLiteral("it cannot be written");
            sayOnStandardError(QStringLiteral("cannot make the session's lock %1 (%2); another "
                                              "start may run a second Wisplet")
                                   .arg(lock_->fileName(), reason));
            return true;
        }
        qint64 process = 0;
        if (lock_->getLockInfo(&process, nullptr, nullptr)) {
            holder_ = process;
            return false;
        }
    }
    return false;
}

}  // namespace platform::qt
