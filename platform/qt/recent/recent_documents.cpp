#include "platform/qt/recent/recent_documents.h"

#include <QFileInfo>

#include "platform/qt/recent/kde_recent_documents_folder.h"
#include "platform/qt/recent/recent_locations.h"
#include "platform/qt/recent/sandboxed_data_folders.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/recent/xbel_list.h"

namespace platform::qt {

RecentDocuments::RecentDocuments(QObject* parent)
    : QObject(parent),
      onProblem([](const QString& problem) { sayOnStandardError(problem); }),
      writeBackWatch_([this] { emptyGtkList(xbelListPath()); }, this),
      activityHistory_(this) {}

void RecentDocuments::clear() {
    problems_.clear();
    // Each list on its own: one that cannot be emptied never keeps the others full.
    emptyGtkList(xbelListPath());
    emptyKdeFolder(kdeRecentDocumentsFolder());
    emptySandboxedLists();
    try {
        activityHistory_.forgetDocuments([this](const QString& problem) { report(problem); });
    } catch (...) {
        report(QStringLiteral("cannot empty the KDE activity history of documents"));
    }
    // Only the user's own list is watched for a write-back: one watch, however
    // many sandboxed applications there are.
    try {
        writeBackWatch_.start(xbelListPath());
    } catch (...) {
        report(QStringLiteral("cannot watch the GTK recent-documents list"));
    }
}

void RecentDocuments::emptyGtkList(const QString& path) noexcept {
    try {
        if (const auto problem = emptyXbelList(path)) {
            report(*problem);
        }
    } catch (...) {
        report(QStringLiteral("cannot empty the GTK recent-documents list %1").arg(path));
    }
}

void RecentDocuments::emptyKdeFolder(const QString& folder) noexcept {
    try {
        for (const QString& problem : emptyKdeRecentDocumentsFolder(folder)) {
            report(problem);
        }
    } catch (...) {
        report(QStringLiteral("cannot empty the KDE recent-documents folder %1").arg(folder));
    }
}

void RecentDocuments::emptySandboxedLists() noexcept {
    try {
        for (const QString& data : sandboxedDataFolders()) {
            emptyGtkList(xbelListIn(data));
            // Inside a sandbox's tree a link to a folder leads out of it.
            const QString kde = kdeRecentDocumentsIn(data);
            if (!QFileInfo(kde).isSymLink()) {
                emptyKdeFolder(kde);
            }
        }
    } catch (...) {
        report(QStringLiteral("cannot empty the recent-documents lists of sandboxed applications"));
    }
}

void RecentDocuments::whenSettled(std::function<void(const QStringList&)> then) {
    activityHistory_.whenSettled([this, then = std::move(then)] { then(problems_); });
}

void RecentDocuments::report(const QString& problem) noexcept {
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
