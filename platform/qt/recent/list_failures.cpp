/*
 * Builds each Failure from two texts: a terse line with the path and the system's reason, and a
 * notice that names the list by whose it is. The small helpers choose the wording from whether
 * `app` is empty, so the user's own lists read as "your" and a sandboxed application's are named
 * by its id. reasonOfCurrentException turns whatever was caught into such a reason.
 */
#include "platform/qt/recent/list_failures.h"

#include <exception>

namespace platform::qt {

namespace {

// Both texts become std::strings through QString::toStdString, which gives UTF-8.
Failure failure(const QString& line, const QString& notice) {
    return {line.toStdString(), notice.toStdString()};
}

// The documents a list holds, as the person knows them.
QString whoseDocuments(const QString& app) {
    return app.isEmpty() ? QStringLiteral("your recent documents")
                         : QStringLiteral("the recent documents of %1").arg(app);
}

// "its" points back to the application that whoseDocuments has already named earlier in the same
// notice.
QString whoseList(const QString& app) {
    return app.isEmpty() ? QStringLiteral("your list") : QStringLiteral("its list");
}

QString kdeFolder(const QString& app) {
    return app.isEmpty() ? QStringLiteral("KDE's RecentDocuments folder")
                         : QStringLiteral("the RecentDocuments folder of %1").arg(app);
}

}  // namespace

Failure xbelListFailure(const QString& path, const QString& app, const XbelFailure& why) {
    const QString list = whoseList(app);
    // For Link, Folder and NotAFile the line replaces the system reason, which those kinds leave
    // empty; Unreachable and Unwritable keep it. For example, Unreachable for app "org.x" with
    // reason "Permission denied" gives "Wisplet could not empty the recent documents of org.x: its
    // list cannot be reached (Permission denied)".
    QString line = why.systemReason;
    QString reason;
    switch (why.kind) {
        case XbelFailure::Kind::Link:
            line = QStringLiteral("it is a symbolic link; left alone");
            reason = QStringLiteral("%1 is a link to another file, which Wisplet leaves alone")
                         .arg(list);
            break;
        case XbelFailure::Kind::Folder:
            line = QStringLiteral("it is a folder; left alone");
            reason =
                QStringLiteral("%1 is a folder, not a file, which Wisplet leaves alone").arg(list);
            break;
        case XbelFailure::Kind::NotAFile:
            line = QStringLiteral("it is not a regular file; left alone");
            reason =
                QStringLiteral("%1 is not an ordinary file, which Wisplet leaves alone").arg(list);
            break;
        case XbelFailure::Kind::Unreachable:
            reason = QStringLiteral("%1 cannot be reached (%2)").arg(list, why.systemReason);
            break;
        case XbelFailure::Kind::Unwritable:
            reason = QStringLiteral("%1 cannot be written (%2)").arg(list, why.systemReason);
            break;
    }
    return failure(
        QStringLiteral("cannot empty the recent-documents list %1: %2").arg(path, line),
        QStringLiteral("Wisplet could not empty %1: %2").arg(whoseDocuments(app), reason));
}

Failure kdeFolderFailure(const QString& folder, const QString& path, const QString& app,
                         const QString& systemReason) {
    // A problem whose path is the folder itself came from reading it; any other path is one link
    // in it that could not be removed.
    const QString why =
        path == folder
            ? QStringLiteral("the folder cannot be read (%1)").arg(systemReason)
            : QStringLiteral("a document's link in it cannot be removed (%1)").arg(systemReason);
    // The line carries only the bare system reason, while the notice gives the reason wrapped in
    // what went wrong.
    return failure(
        QStringLiteral("cannot empty the recent-documents folder %1: %2").arg(path, systemReason),
        QStringLiteral("Wisplet could not empty %1: %2").arg(kdeFolder(app), why));
}

Failure activityHistoryFailure(const QString& systemReason) {
    return failure(
        QStringLiteral("cannot empty the KDE activity history of documents: %1").arg(systemReason),
        QStringLiteral("Wisplet could not empty the documents of KDE's activity history: %1")
            .arg(systemReason));
}

Failure sandboxedListsFailure(const QString& systemReason) {
    return failure(
        QStringLiteral("cannot empty the recent-documents lists of sandboxed applications: %1")
            .arg(systemReason),
        QStringLiteral("Wisplet could not empty the recent documents of Flatpak and Snap "
                       "applications: %1")
            .arg(systemReason));
}

Failure writeBackWatchFailure(const QString& path, const QString& systemReason) {
    return failure(
        QStringLiteral("cannot watch the recent-documents list %1: %2").arg(path, systemReason),
        QStringLiteral("Wisplet emptied your recent documents but cannot watch for programs "
                       "that save theirs back: %1")
            .arg(systemReason));
}

// Must run inside a catch handler: the bare throw rethrows the exception being handled, and with
// none active it calls std::terminate.
QString reasonOfCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        // Anything not derived from std::exception has no message to read, so a fixed reason
        // stands in.
        return QStringLiteral("an unexpected error");
    }
}

}  // namespace platform::qt
