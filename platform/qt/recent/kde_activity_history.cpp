#include "platform/qt/recent/kde_activity_history.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform::qt {

namespace {

const QString activityManager = QStringLiteral("org.kde.ActivityManager");
const QString scoringPath = QStringLiteral("/ActivityManager/Resources/Scoring");
const QString scoringInterface = QStringLiteral("org.kde.ActivityManager.ResourcesScoring");
// The service's own wildcards for "every activity" and "every program".
const QString anyActivity = QStringLiteral(":any");
const QString anyProgram = QStringLiteral(":any");

using Report = std::function<void(const QString&)>;

// Reports the first failure of one clearing only: the calls share a cause.
Report reportOnce(const Report& onProblem) {
    auto reported = std::make_shared<bool>(false);
    return [onProblem, reported](const QString& error) {
        if (!*reported) {
            *reported = true;
            onProblem(QStringLiteral("cannot empty the KDE activity history of documents: %1")
                          .arg(error));
        }
    };
}

void whenFinished(const QDBusPendingCall& call, QObject* context,
                  const std::function<void(const QDBusPendingCall&)>& then) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [then](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         then(*finished);
                     });
}

void forgetDocuments(const QDBusConnection& bus, QObject* context, const Report& report) {
    for (const QString& pattern : documentResourcePatterns()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(activityManager, scoringPath, scoringInterface,
                                           QStringLiteral("DeleteStatsForResource"));
        call << anyActivity << anyProgram << pattern;
        // Should the service quit meanwhile, the bus must not start it again.
        call.setAutoStartService(false);
        whenFinished(bus.asyncCall(call), context, [report](const QDBusPendingCall& reply) {
            if (reply.isError()) {
                report(reply.error().message());
            }
        });
    }
}

}  // namespace

QStringList documentResourcePatterns() {
    return {QStringLiteral("/*"), QStringLiteral("*:/*")};
}

bool sessionBusAvailable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_socket(
        QFile::encodeName(runtimeFolder + QStringLiteral("/bus")).toStdString(), error);
}

void forgetActivityDocuments(QObject* context, const Report& onProblem) {
    if (!sessionBusAvailable()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // A bus that cannot be reached has no activity manager on it.
        return;
    }
    const Report report = reportOnce(onProblem);
    // Asked without waiting, so a slow bus never holds up the event loop.
    const QDBusPendingCall running =
        bus.interface()->asyncCall(QStringLiteral("NameHasOwner"), activityManager);
    whenFinished(running, context, [bus, context, report](const QDBusPendingCall& reply) {
        const QDBusPendingReply<bool> hasOwner(reply);
        if (hasOwner.isError()) {
            report(hasOwner.error().message());
        } else if (hasOwner.value()) {
            forgetDocuments(bus, context, report);
        }
    });
}

}  // namespace platform::qt
