#include "platform/qt/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include "forms/build_info.h"
#include "platform/qt/recent/kde_activity_history.h"

namespace platform::qt {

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
    // The answer (or the error of a missing service) is of no use: not waited for.
    bus.send(call);
}

}  // namespace platform::qt
