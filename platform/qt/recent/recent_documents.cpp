#include "platform/qt/recent/recent_documents.h"

#include <cstdio>

#include "platform/qt/recent/kde_activity_history.h"
#include "platform/qt/recent/kde_recent_documents_folder.h"
#include "platform/qt/recent/recent_locations.h"
#include "platform/qt/recent/xbel_list.h"

namespace platform::qt {

namespace {

// A GTK program that had items in memory when the list was emptied may save
// them again a moment later; looking twice, a second apart, catches that
// without polling for ever.
constexpr int recheckIntervalMs = 1000;
constexpr int rechecks = 2;

void writeToStandardError(const QString& problem) {
    const QByteArray line = QStringLiteral("wisplet: %1\n").arg(problem).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

RecentDocuments::RecentDocuments(QObject* parent)
    : QObject(parent), onProblem(writeToStandardError), recheck_(this) {
    recheck_.setInterval(recheckIntervalMs);
    recheck_.setSingleShot(true);
    connect(&recheck_, &QTimer::timeout, this, [this] { checkAgain(); });
}

void RecentDocuments::clear() {
    // Each list on its own: one that cannot be emptied never keeps the others full.
    emptyGtkList();
    try {
        for (const QString& problem : emptyKdeRecentDocumentsFolder(kdeRecentDocumentsFolder())) {
            report(problem);
        }
    } catch (...) {
        report(QStringLiteral("cannot empty the KDE recent-documents folder"));
    }
    try {
        forgetActivityDocuments(this, [this](const QString& problem) { report(problem); });
    } catch (...) {
        report(QStringLiteral("cannot empty the KDE activity history of documents"));
    }
    checksLeft_ = rechecks;
    recheck_.start();
}

void RecentDocuments::checkAgain() noexcept {
    try {
        if (xbelListRefilled(xbelListPath())) {
            emptyGtkList();
        }
    } catch (...) {
        report(QStringLiteral("cannot check the GTK recent-documents list"));
    }
    if (--checksLeft_ > 0) {
        recheck_.start();
    }
}

void RecentDocuments::emptyGtkList() noexcept {
    try {
        if (const auto problem = emptyXbelList(xbelListPath())) {
            report(*problem);
        }
    } catch (...) {
        report(QStringLiteral("cannot empty the GTK recent-documents list"));
    }
}

void RecentDocuments::report(const QString& problem) const noexcept {
    try {
        if (onProblem) {
            onProblem(problem);
        }
    } catch (...) {
        // A failing reporter must not stop the other lists from being emptied.
    }
}

}  // namespace platform::qt
