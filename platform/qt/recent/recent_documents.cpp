#include "platform/qt/recent/recent_documents.h"

#include <QFileInfo>

#include "platform/qt/recent/kde_recent_documents_folder.h"
#include "platform/qt/recent/list_failures.h"
#include "platform/qt/recent/recent_locations.h"
#include "platform/qt/recent/sandboxed_data_folders.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/recent/xbel_list.h"

namespace platform::qt {

RecentDocuments::RecentDocuments(QObject* parent)
    : QObject(parent),
      onProblem([](const Failure& problem) { sayOnStandardError(problem.line); }),
      writeBackWatch_(
          [this] { emptyGtkList(xbelListPath(), {}); },
          [this](const QString& reason) { report(writeBackWatchFailure(xbelListPath(), reason)); },
          this),
      activityHistory_(this) {}

// Each list is emptied on its own, so that one that cannot be emptied never
// keeps the others full; an exception is that list's failure, with its reason.

void RecentDocuments::clear() {
    problems_.clear();
    emptyGtkList(xbelListPath(), {});
    emptyKdeFolder(kdeRecentDocumentsFolder(), {});
    emptySandboxedLists();
    try {
        activityHistory_.forgetDocuments(
            [this](const QString& reason) { report(activityHistoryFailure(reason)); });
    } catch (...) {
        report(activityHistoryFailure(reasonOfCurrentException()));
    }
    // Only the user's own list is watched for a write-back: one watch, however
    // many sandboxed applications there are.
    try {
        writeBackWatch_.start(xbelListPath());
    } catch (...) {
        report(writeBackWatchFailure(xbelListPath(), reasonOfCurrentException()));
    }
}

void RecentDocuments::emptyGtkList(const QString& path, const QString& app) noexcept {
    try {
        if (const auto failure = emptyXbelList(path)) {
            report(xbelListFailure(path, app, *failure));
        }
    } catch (...) {
        report(xbelListFailure(path, app,
                               {XbelFailure::Kind::Unwritable, reasonOfCurrentException()}));
    }
}

void RecentDocuments::emptyKdeFolder(const QString& folder, const QString& app) noexcept {
    try {
        for (const KdeFolderProblem& problem : emptyKdeRecentDocumentsFolder(folder)) {
            report(kdeFolderFailure(folder, problem.path, app, problem.systemReason));
        }
    } catch (...) {
        report(kdeFolderFailure(folder, folder, app, reasonOfCurrentException()));
    }
}

void RecentDocuments::emptySandboxedLists() noexcept {
    try {
        for (const SandboxedDataFolder& data : sandboxedDataFolders()) {
            emptyGtkList(xbelListIn(data.path), data.app);
            // Inside a sandbox's tree a link to a folder leads out of it.
            const QString kde = kdeRecentDocumentsIn(data.path);
            if (!QFileInfo(kde).isSymLink()) {
                emptyKdeFolder(kde, data.app);
            }
        }
    } catch (...) {
        report(sandboxedListsFailure(reasonOfCurrentException()));
    }
}

void RecentDocuments::whenSettled(std::function<void(const QList<Failure>&)> then) {
    activityHistory_.whenSettled([this, then = std::move(then)] { then(problems_); });
}

void RecentDocuments::report(const Failure& problem) noexcept {
    try {
        // A list emptied again within the watch fails again for the same
        // reason: one failure, one line.
        if (problems_.contains(problem)) {
            return;
        }
        problems_.append(problem);
        if (onProblem) {
            onProblem(problem);
        }
    } catch (...) {
        // A failing reporter must not stop the other lists from being emptied.
    }
}

}  // namespace platform::qt
