// What a person is told when a recent-documents list could not be emptied:
// each failure (in UTF-8) as a line for standard error, naming the file with the
// system's reason, and as a notice in the person's words that names the list
// as they know it (their own, or a sandboxed application's by its id) and
// still carries the system's reason.
#pragma once

#include <QString>

#include "platform/failure.h"

namespace platform::qt {

// Why GTK's list was not emptied.
struct XbelFailure {
    enum class Kind {
        Link,         // a symbolic link: left alone
        Folder,       // a folder in its place: left alone
        NotAFile,     // a FIFO, a socket or a device in its place: left alone
        Unreachable,  // it cannot even be looked at
        Unwritable,   // it could not be rewritten
    };
    Kind kind;
    QString systemReason;  // with Unreachable and Unwritable
};

// `app` is the sandboxed application's id, empty for the user's own lists.
Failure xbelListFailure(const QString& path, const QString& app, const XbelFailure& why);
// `path` is the folder itself, or one document link in it.
Failure kdeFolderFailure(const QString& folder, const QString& path, const QString& app,
                         const QString& systemReason);
Failure activityHistoryFailure(const QString& systemReason);
Failure sandboxedListsFailure(const QString& systemReason);
Failure writeBackWatchFailure(const QString& path, const QString& systemReason);

// The reason of an exception that reached a list's emptying.
QString reasonOfCurrentException();

}  // namespace platform::qt
