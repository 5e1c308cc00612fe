// Empties every recent-documents list the Linux desktop keeps for this user.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace platform::qt {

// Empties every recent-documents list of this user now, and checks again about a second later.
class RecentDocuments : public QObject {
  public:
    explicit RecentDocuments(QObject* parent = nullptr);
    void clear();  // never throws
    std::function<void(const QString&)>
        onProblem;  // default: writes one line to stderr, "wisplet: ..."

  private:
    void checkAgain() noexcept;
    void emptyGtkList() noexcept;
    void report(const QString& problem) const noexcept;

    QTimer recheck_;
    int checksLeft_ = 0;
};

}  // namespace platform::qt
