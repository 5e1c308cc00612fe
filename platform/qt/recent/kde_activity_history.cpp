#include "platform/qt/recent/kde_activity_history.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <memory>
#include <optional>
#include <utility>

#include "platform/qt/recent/session_bus_available.h"

namespace platform::qt {

namespace {

const QString activityManager = QStringLiteral("org.kde.ActivityManager");
const QString scoringPath = QStringLiteral("/ActivityManager/Resources/Scoring");
const QString scoringInterface = QStringLiteral("org.kde.ActivityManager.ResourcesScoring");
// The service's own wildcards for "every activity" and "every program".
const QString anyActivity = QStringLiteral(":any");
const QString anyProgram = QStringLiteral(":any");

using Report = KdeActivityHistory::Report;

// Reports the first failure of one clearing only: the calls share a cause.
Report reportOnce(const Report& onProblem) {
    auto reported = std::make_shared<bool>(false);
    return [onProblem, reported](const QString& error) {
        if (!*reported) {
            *reported = true;
            onProblem(error);
        }
    };
}

// The session bus, unless there is none to reach: a bus that cannot be reached
// has no activity manager on it.
std::optional<QDBusConnection> reachableSessionBus() {
    if (!sessionBusAvailable()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    return bus;
}

}  // namespace

QStringList documentResourcePatterns() {
    return {QStringLiteral("/*"), QStringLiteral("*:/*")};
}

KdeActivityHistory::KdeActivityHistory(QObject* parent) : QObject(parent) {
    // Found out once the event loop runs, so that neither the start nor the
    // clearings that follow wait for it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (presence_ == Presence::Unknown) {
                if (const auto bus = reachableSessionBus()) {
                    askWhetherRunning(*bus);
                }
            }
        },
        Qt::QueuedConnection);
}

void KdeActivityHistory::forgetDocuments(const Report& onProblem) {
    const auto reachable = reachableSessionBus();
    if (!reachable) {
        return;
    }
    const QDBusConnection& bus = *reachable;
    const Report report = reportOnce(onProblem);
    switch (presence_) {
        case Presence::Running:
            sendForget(bus, report);
            return;
        case Presence::Absent:
            return;
        case Presence::Unknown:
            askWhetherRunning(bus);
            break;
        case Presence::Asking:
            break;
    }
    forgetWhenKnown_ = report;
}

void KdeActivityHistory::whenAnswered(const QDBusPendingCall& call,
                                      const std::function<void(const QDBusPendingCall&)>& then) {
    ++waiting_;
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, then](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                then(*finished);
                if (--waiting_ == 0) {
                    for (const auto& settled : std::exchange(whenSettled_, {})) {
                        settled();
                    }
                }
            });
}

void KdeActivityHistory::whenSettled(std::function<void()> then) {
    if (waiting_ == 0) {
        then();
    } else {
        whenSettled_.push_back(std::move(then));
    }
}

void KdeActivityHistory::askWhetherRunning(const QDBusConnection& bus) {
    presence_ = Presence::Asking;
    if (watcher_ == nullptr) {
        // Watching first, so that no start or stop between the question and
        // its answer goes unseen.
        watcher_ = new QDBusServiceWatcher(
            activityManager, bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
            this);
        connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this,
                [this] { presence_ = Presence::Running; });
        connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { presence_ = Presence::Absent; });
    }
    // Asked without waiting, so a slow bus never holds up the event loop.
    const QDBusPendingCall running =
        bus.interface()->asyncCall(QStringLiteral("NameHasOwner"), activityManager);
    whenAnswered(running, [this, bus](const QDBusPendingCall& reply) {
        const QDBusPendingReply<bool> hasOwner(reply);
        const Report report = std::exchange(forgetWhenKnown_, Report());
        if (hasOwner.isError()) {
            presence_ = Presence::Unknown;
            if (report) {
                report(hasOwner.error().message());
            }
            return;
        }
        // An announcement that came before the answer is older than it.
        presence_ = hasOwner.value() ? Presence::Running : Presence::Absent;
        if (report && presence_ == Presence::Running) {
            sendForget(bus, report);
        }
    });
}

void KdeActivityHistory::sendForget(const QDBusConnection& bus, const Report& report) {
    for (const QString& pattern : documentResourcePatterns()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(activityManager, scoringPath, scoringInterface,
                                           QStringLiteral("DeleteStatsForResource"));
        call << anyActivity << anyProgram << pattern;
        // Should the service quit meanwhile, the bus must not start it again.
        call.setAutoStartService(false);
        whenAnswered(bus.asyncCall(call), [report](const QDBusPendingCall& reply) {
            if (reply.isError()) {
                report(reply.error().message());
            }
        });
    }
}

}  // namespace platform::qt
