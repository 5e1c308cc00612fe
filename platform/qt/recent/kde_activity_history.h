// KDE Plasma's activity history: the activity manager service remembers which
// documents and which applications were used, per activity and per program.
// The documents are a recent-documents list; the applications are not.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDBusPendingCall;
class QDBusServiceWatcher;

namespace platform::qt {

// The service keeps a local file as its absolute path and anything else as a
// URL; an application is "applications:<id>.desktop" and matches neither.
QStringList documentResourcePatterns();

// Asks the activity manager, while it runs on the session bus, to forget every
// document in every activity and for every program. Never starts it. Whether
// it runs is asked once, as the program starts, and then followed from the
// bus's own announcements, so a clearing without KDE sends nothing and wakes
// nothing.
class KdeActivityHistory : public QObject {
  public:
    using Report = std::function<void(const QString&)>;

    explicit KdeActivityHistory(QObject* parent = nullptr);

    // Problems are reported later, from the event loop, if the service refuses:
    // the first of each clearing, as the bus tells it.
    void forgetDocuments(const Report& onProblem);

    // Calls `then` once no question to the bus is waiting for its answer: at
    // once when none is.
    void whenSettled(std::function<void()> then);

  private:
    enum class Presence { Unknown, Asking, Running, Absent };

    void askWhetherRunning(const QDBusConnection& bus);
    void sendForget(const QDBusConnection& bus, const Report& report);
    // Sends `call` and runs `then` with its answer, counting it as waiting.
    void whenAnswered(const QDBusPendingCall& call,
                      const std::function<void(const QDBusPendingCall&)>& then);

    Presence presence_ = Presence::Unknown;
    QDBusServiceWatcher* watcher_ = nullptr;  // made at the first clearing
    Report forgetWhenKnown_;
    int waiting_ = 0;
    std::vector<std::function<void()>> whenSettled_;
};

}  // namespace platform::qt
