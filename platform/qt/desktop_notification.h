// A desktop notification through the freedesktop notification service on the
// session bus: how a program without a window of its own says what a person
// should see. Sent without waiting; nothing happens when no service runs.
#pragma once

#include <QString>
#include <memory>

namespace platform::qt {

enum class NoticeLifetime {
    UntilDismissed,  // the service's own way: a failure stays to be read
    Brief,           // a success: goes away by itself and is kept in no history
};

// One notification sent, which can be withdrawn while it shows.
class DesktopNotification {
  public:
    // Asks the service to close it; when the service has not yet said which
    // notification it is, as soon as it does.
    void withdraw();

  private:
    friend DesktopNotification notifyDesktop(const QString& body, NoticeLifetime lifetime);
    struct Sent;
    std::shared_ptr<Sent> sent_;
};

// Sent with the summary "Wisplet" and the program's own name and icon.
DesktopNotification notifyDesktop(const QString& body,
                                  NoticeLifetime lifetime = NoticeLifetime::UntilDismissed);

// Waits, at most `milliseconds`, until every notification sent (or withdrawn)
// has reached the service: the program's end must not swallow the last one.
void waitForNotifications(int milliseconds);

}  // namespace platform::qt
