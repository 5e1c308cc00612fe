/*
 * Carries requests between a second start and the running program over the session bus, using the
 * freedesktop Application interface at the object path built from the application ID.
 * SessionBusChannel is the asking side: handOver turns a request into Activate or ActivateAction
 * and its reply into a RequestAnswer, and waitForEnd polls until the name is let go.
 * SessionBusInstance is the running side: claim registers the object and then the name, and
 * handleMessage passes accepted calls to answer, which asks the binding and replies. For EmptyNow
 * that reply waits until the recent-document lists have settled. With no reachable bus, handOver
 * gives nothing while waitForEnd and claim give true.
 */
#include "platform/qt/session_bus_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>
#include <string>

#include "forms/build_info.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/recent/session_bus_available.h"

namespace platform::qt {

namespace {

const QString ApplicationInterface = QStringLiteral("org.freedesktop.Application");
// A request may wait for every list to answer, KDE's activity manager too.
constexpr int ShowOptionsTimeoutMs = 10'000;
// Emptying waits on every list, so it gets six times the show-options wait.
constexpr int EmptyNowTimeoutMs = 60'000;
// How long --exit waits for the program to be gone once it took the request.
constexpr int EndTimeoutMs = 30'000;
// Poll interval of waitForEnd; with EndTimeoutMs it allows about 300 looks before giving up.
constexpr int EndLookMs = 100;

// Application-specific error names, e.g. the application ID followed by ".Error.Refused"; both
// sides build them here, so the names match.
QString errorName(const char* what) {
    return applicationId() + QStringLiteral(".Error.") + QLatin1String(what);
}

// Checks sessionBusAvailable before touching QDBusConnection::sessionBus, and treats a connection
// that failed to open as no bus.
std::optional<QDBusConnection> reachableBus() {
    if (!sessionBusAvailable()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}

}  // namespace

QString applicationId() {
    return QString::fromUtf8(forms::build_info::AppId);
}

QString applicationObjectPath() {
    // A path element takes letters, digits and "_" only.
    QString path = QLatin1Char('/') + applicationId();
    // Dots become path separators and hyphens become underscores, e.g. "org.example.my-app" gives
    // "/org/example/my_app".
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

// Nothing comes back when no program can be asked (no bus, or no owner of the name); otherwise an
// answer whose flag says whether the request was carried out.
std::optional<RequestAnswer> SessionBusChannel::handOver(InstanceRequest request) {
    const auto bus = reachableBus();
    if (!bus) {
        return std::nullopt;
    }
    QDBusMessage call;
    int timeout = ShowOptionsTimeoutMs;
    if (request == InstanceRequest::ShowOptions) {
        call = QDBusMessage::createMethodCall(applicationId(), applicationObjectPath(),
                                              ApplicationInterface, QStringLiteral("Activate"));
        // Activate takes one a{sv} platform-data argument, sent empty.
        call << QVariantMap();
    } else {
        call =
            QDBusMessage::createMethodCall(applicationId(), applicationObjectPath(),
                                           ApplicationInterface, QStringLiteral("ActivateAction"));
        const std::string_view name = requestName(request);
        // Builds the sava{sv} arguments: action name, no parameters, empty platform data.
        // handleMessage accepts ActivateAction only with exactly this signature.
        call << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
             << QVariantList() << QVariantMap();
        timeout = EmptyNowTimeoutMs;
    }
    // Only a program that runs is asked; the bus must never start one.
    call.setAutoStartService(false);
    // Blocks this thread until the reply comes or the timeout passes; a timeout also comes back as
    // an error reply.
    const QDBusMessage reply = bus->call(call, QDBus::Block, timeout);
    if (reply.type() != QDBusMessage::ErrorMessage) {
        return RequestAnswer{true, {}};
    }
    const QString error = reply.errorName();
    // Both mean nobody owns the name, e.g. the holder ended between a failed claim and this call.
    if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return std::nullopt;
    }
    // Carried out, with lists it could not empty, which it has told of.
    RequestAnswer answer{error == errorName("NotEmptied"), {}};
    // The running side joins its failure lines with newlines; they are split back into one problem
    // per line, and blank lines are dropped.
    const QStringList lines = reply.errorMessage().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        answer.problems.push_back(line.toStdString());
    }
    // A timeout replaces any text with one readable line; the answer's flag stays false.
    if (error == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
        answer.problems = {"the running Wisplet did not answer in time"};
    }
    return answer;
}

bool SessionBusChannel::waitForEnd() {
    // The name is let go when the program's process has gone.
    const auto bus = reachableBus();
    // With no bus the loop never runs and the answer is true. Otherwise waited counts 0, 100, …,
    // and the answer is false once it reaches 30000 with the name still held.
    for (int waited = 0; bus && bus->interface()->isServiceRegistered(applicationId()).value();
         waited += EndLookMs) {
        if (waited >= EndTimeoutMs) {
            return false;
        }
        QThread::msleep(EndLookMs);
    }
    return true;
}

SessionBusInstance::SessionBusInstance(QtBinding& binding, QObject* parent)
    : QDBusVirtualObject(parent), binding_(binding) {}

// Only an object that claim registered is removed; the name is not released here.
SessionBusInstance::~SessionBusInstance() {
    if (bus_) {
        bus_->unregisterObject(applicationObjectPath());
    }
}

// A second call after success returns true without touching the bus.
bool SessionBusInstance::claim() {
    if (bus_) {
        return true;
    }
    const auto bus = reachableBus();
    if (!bus) {
        return true;
    }
    // The object first, so that whoever sees the name finds it answering.
    QDBusConnection connection = *bus;
    connection.registerVirtualObject(applicationObjectPath(), this);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        connection.interface()->registerService(applicationId(),
                                                QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement);
    // Only a valid reply other than ServiceRegistered means another program holds the name; an
    // invalid reply falls through and the program runs.
    if (reply.isValid() && reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection.unregisterObject(applicationObjectPath());
        return false;
    }
    // A bus that refuses the name for another reason still lets the program run.
    bus_ = connection;
    return true;
}

// The path is ignored: only this one object is registered.
QString SessionBusInstance::introspect(const QString& /*path*/) const {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Activate\"><arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>"
        "</method>"
        "<method name=\"Open\"><arg type=\"as\" name=\"uris\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"ActivateAction\"><arg type=\"s\" name=\"action_name\" direction=\"in\"/>"
        "<arg type=\"av\" name=\"parameter\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "</interface>");
}

bool SessionBusInstance::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection) {
    // Calls that name no interface are accepted; other message types and other interfaces are left
    // to Qt by returning false.
    if (message.type() != QDBusMessage::MethodCallMessage ||
        (!message.interface().isEmpty() && message.interface() != ApplicationInterface)) {
        return false;
    }
    const QString member = message.member();
    const QString signature = message.signature();
    // Checking the signature keeps a malformed call from reaching the binding; a call that fails
    // it gets UnknownMethod below.
    if (member == QLatin1String("Activate") && signature == QLatin1String("a{sv}")) {
        answer(message, connection, InstanceRequest::ShowOptions);
    } else if (member == QLatin1String("ActivateAction") &&
               signature == QLatin1String("sava{sv}")) {
        // Argument 0 is the action name; an unknown name gets InvalidArgs rather than
        // UnknownMethod.
        const auto request = requestNamed(message.arguments().value(0).toString().toStdString());
        if (request) {
            answer(message, connection, *request);
        } else {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QStringLiteral("Wisplet has no such action")));
        }
    } else if (member == QLatin1String("Open")) {
        connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                     QStringLiteral("Wisplet opens no files")));
    } else {
        connection.send(message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
            QStringLiteral("no method %1 with signature %2").arg(member, signature)));
    }
    // Every call that gets this far has had its reply sent or handed on, so Qt must not answer it
    // again.
    return true;
}

void SessionBusInstance::answer(const QDBusMessage& message, const QDBusConnection& connection,
                                InstanceRequest request) {
    // A refusal is sent as the Refused error with its text. handOver then reports the request as
    // not carried out, with that text as its problem.
    if (const auto refusal = binding_.receiveRequest(request)) {
        connection.send(
            message.createErrorReply(errorName("Refused"), QString::fromStdString(*refusal)));
        return;
    }
    // Any accepted request other than EmptyNow is answered at once with an empty reply.
    if (request != InstanceRequest::EmptyNow) {
        connection.send(message.createReply());
        return;
    }
    // Answered once every list has: KDE's activity manager answers later.
    binding_.shell().recentDocuments().whenSettled(
        [message, connection](const QList<Failure>& problems) mutable {
            // message and connection are captured by value because the reply is sent after answer
            // has returned.
            QStringList lines;
            for (const Failure& problem : problems) {
                lines << QString::fromStdString(problem.line);
            }
            // No failures means success; otherwise NotEmptied with one line per failure, which
            // handOver reads as carried out with problems.
            connection.send(problems.isEmpty()
                                ? message.createReply()
                                : message.createErrorReply(errorName("NotEmptied"),
                                                           lines.join(QLatin1Char('\n'))));
        });
}

}  // namespace platform::qt
