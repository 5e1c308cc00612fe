// Empties every recent-documents list the Linux desktop keeps for this user.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/qt/recent/kde_activity_history.h"
#include "platform/qt/recent/xbel_write_back_watch.h"

namespace platform::qt {

// Empties every recent-documents list of this user now, and GTK's again should
// a running program save its items back in the moments after.
class RecentDocuments : public QObject {
  public:
    explicit RecentDocuments(QObject* parent = nullptr);
    void clear();  // never throws
    std::function<void(const QString&)>
        onProblem;  // default: writes one line to stderr, "wisplet: ..."

    // Calls `then` once every list of the last clearing has answered, with
    // the problems of that clearing (empty when every list was emptied).
    void whenSettled(std::function<void(const QStringList& problems)> then);

  private:
    void emptyGtkList(const QString& path) noexcept;
    void emptyKdeFolder(const QString& folder) noexcept;
    void emptySandboxedLists() noexcept;
    void report(const QString& problem) noexcept;

    QStringList problems_;  // of the last clearing
    XbelWriteBackWatch writeBackWatch_;
    KdeActivityHistory activityHistory_;
};

}  // namespace platform::qt
