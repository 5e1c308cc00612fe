#include "platform/qt/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <optional>
#include <vector>

#include "forms/build_info.h"
#include "platform/qt/recent/session_bus_available.h"

namespace platform::qt {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

// Long enough to read "emptied" at a glance, short enough not to linger.
constexpr qint32 BriefMilliseconds = 4000;
// The service decides how long a notification stays.
constexpr qint32 ServiceDefault = -1;

std::vector<QDBusPendingCall> unanswered;

// The session bus, unless there is none to reach: asking would only make
// libdbus try to start one.
std::optional<QDBusConnection> reachableBus() {
    if (!sessionBusAvailable()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}

// The answer (or the error of a missing service) is waited for only at the
// end, so that the program never ends before the call is sent.
QDBusPendingCall send(const QDBusConnection& bus, const QDBusMessage& call) {
    std::erase_if(unanswered, [](const QDBusPendingCall& sent) { return sent.isFinished(); });
    unanswered.push_back(bus.asyncCall(call));
    return unanswered.back();
}

void close(const QDBusConnection& bus, quint32 id) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("CloseNotification"));
    call << id;
    send(bus, call);
}

}  // namespace

struct DesktopNotification::Sent {
    QDBusConnection bus;
    std::optional<quint32> id;  // once the service has answered
    bool withdrawn = false;
};

DesktopNotification notifyDesktop(const QString& body, NoticeLifetime lifetime) {
    DesktopNotification notification;
    const auto bus = reachableBus();
    if (!bus) {
        return notification;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    QVariantMap hints;
    // Lets the desktop show the program's own name and icon with it.
    hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf8(forms::build_info::AppId));
    qint32 expireMilliseconds = ServiceDefault;
    if (lifetime == NoticeLifetime::Brief) {
        // Kept out of the desktop's history of notifications as well.
        hints.insert(QStringLiteral("transient"), true);
        expireMilliseconds = BriefMilliseconds;
    }
    call << QStringLiteral("Wisplet") << quint32(0) << QString::fromUtf8(forms::build_info::AppId)
         << QStringLiteral("Wisplet") << body << QStringList() << hints << expireMilliseconds;
    notification.sent_ = std::make_shared<DesktopNotification::Sent>(
        DesktopNotification::Sent{*bus, std::nullopt, false});
    auto* answer = new QDBusPendingCallWatcher(send(*bus, call));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished,
                     [sent = notification.sent_](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<quint32> reply = *finished;
                         if (reply.isError()) {
                             return;
                         }
                         sent->id = reply.value();
                         if (sent->withdrawn) {
                             close(sent->bus, *sent->id);
                         }
                     });
    return notification;
}

void DesktopNotification::withdraw() {
    if (!sent_ || sent_->withdrawn) {
        return;
    }
    sent_->withdrawn = true;
    if (sent_->id) {
        close(sent_->bus, *sent_->id);
    }
}

void waitForNotifications(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    // An answer may send a call of its own (a withdrawal), so the list is
    // looked at afresh after each wait.
    for (;;) {
        const auto waiting = std::ranges::find_if(
            unanswered, [](const QDBusPendingCall& sent) { return !sent.isFinished(); });
        if (waiting == unanswered.end() || deadline.hasExpired()) {
            break;
        }
        const QDBusPendingCall sent = *waiting;
        QEventLoop untilAnswered;
        QDBusPendingCallWatcher watcher(sent);
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &untilAnswered,
                         &QEventLoop::quit);
        QTimer::singleShot(std::max<qint64>(0, deadline.remainingTime()), &untilAnswered,
                           &QEventLoop::quit);
        if (!sent.isFinished()) {
            untilAnswered.exec();
        }
    }
    unanswered.clear();
}

}  // namespace platform::qt
