// A desktop notification through the freedesktop notification service on the
// session bus: how a program without a window of its own says what a person
// should see. Sent without waiting; nothing happens when no service runs.
#pragma once

#include <QString>

namespace platform::qt {

void notifyDesktop(const QString& summary, const QString& body);

}  // namespace platform::qt
