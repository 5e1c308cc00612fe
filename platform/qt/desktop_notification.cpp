#include "platform/qt/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <vector>

#include "forms/build_info.h"
#include "platform/qt/recent/kde_activity_history.h"

namespace platform::qt {

namespace {

std::vector<QDBusPendingCall> unanswered;

}  // namespace

void notifyDesktop(const QString& summary, const QString& body) {
    // No bus to reach: asking would only make libdbus try to start one.
    if (!sessionBusAvailable()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    // Lets the desktop show the program's own name and icon with it.
    hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf8(forms::build_info::AppId));
    call << QStringLiteral("Wisplet") << quint32(0) << QString::fromUtf8(forms::build_info::AppId)
         << summary << body << QStringList() << hints << qint32(-1);
    // The answer (or the error of a missing service) is of no use; it is only
    // waited for at the end, so that the program never ends before it is sent.
    std::erase_if(unanswered, [](const QDBusPendingCall& sent) { return sent.isFinished(); });
    unanswered.push_back(bus.asyncCall(call));
}

void waitForNotifications(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    for (QDBusPendingCall& sent : unanswered) {
        if (sent.isFinished()) {
            continue;
        }
        QEventLoop untilAnswered;
        QDBusPendingCallWatcher watcher(sent);
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &untilAnswered,
                         &QEventLoop::quit);
        QTimer::singleShot(std::max<qint64>(0, deadline.remainingTime()), &untilAnswered,
                           &QEventLoop::quit);
        if (!sent.isFinished() && !deadline.hasExpired()) {
            untilAnswered.exec();
        }
    }
    unanswered.clear();
}

}  // namespace platform::qt
