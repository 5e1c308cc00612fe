// A desktop notification through the freedesktop notification service on the
// session bus: how a program without a window of its own says what a person
// should see. Sent without waiting; nothing happens when no service runs.
#pragma once

#include <QString>

namespace platform::qt {

void notifyDesktop(const QString& summary, const QString& body);

// Waits, at most `milliseconds`, until every notification sent has reached
// the service: the program's end must not swallow the last one.
void waitForNotifications(int milliseconds);

}  // namespace platform::qt
