// Empties every recent-documents list the Linux desktop keeps for this user.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/failure.h"
#include "platform/qt/recent/kde_activity_history.h"
#include "platform/qt/recent/xbel_write_back_watch.h"

namespace platform::qt {

// Empties every recent-documents list of this user now, and GTK's again should
// a running program save its items back in the moments after.
class RecentDocuments : public QObject {
  public:
    explicit RecentDocuments(QObject* parent = nullptr);
    void clear();  // never throws
    // Each list that could not be emptied, once a clearing. By default its
    // line goes to standard error, "wisplet: ...".
    std::function<void(const Failure&)> onProblem;

    // Calls `then` once every list of the last clearing has answered, with
    // the problems of that clearing (empty when every list was emptied).
    void whenSettled(std::function<void(const QList<Failure>& problems)> then);

  private:
    // `app`: the sandboxed application whose lists these are; empty for the
    // user's own.
    void emptyGtkList(const QString& path, const QString& app) noexcept;
    void emptyKdeFolder(const QString& folder, const QString& app) noexcept;
    void emptySandboxedLists() noexcept;
    void report(const Failure& problem) noexcept;

    QList<Failure> problems_;  // of the last clearing
    XbelWriteBackWatch writeBackWatch_;
    KdeActivityHistory activityHistory_;
};

}  // namespace platform::qt
