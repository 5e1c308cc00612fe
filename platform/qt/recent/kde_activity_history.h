// KDE Plasma's activity history: the activity manager service remembers which
// documents and which applications were used, per activity and per program.
// The documents are a recent-documents list; the applications are not.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::qt {

// The service keeps a local file as its absolute path and anything else as a
// URL; an application is "applications:<id>.desktop" and matches neither.
QStringList documentResourcePatterns();

// Whether a session bus is there to talk to. Checked from the environment, the
// way libdbus finds the bus, so that asking never makes libdbus launch one.
bool sessionBusAvailable();

// Asks the activity manager, if it is running on the session bus, to forget
// every document in every activity and for every program. Never starts it.
// Calls onProblem later, from the event loop, if the service refuses, and not
// at all once `context` is gone.
void forgetActivityDocuments(QObject* context,
                             const std::function<void(const QString&)>& onProblem);

}  // namespace platform::qt
