// One program per session on Linux: the running program owns the application
// ID as a well-known name on the session bus and answers the freedesktop
// Application interface on it (Activate opens its options, ActivateAction
// "empty-now" empties the lists, "exit" ends it as its Exit does). A second
// start finds the name taken and asks over the bus instead of running.
#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <optional>

#include "platform/second_start.h"

namespace platform::qt {

class QtBinding;

// The application ID as a bus name, and the object path made from it.
QString applicationId();
QString applicationObjectPath();

// A second start's way to the running program.
class SessionBusChannel : public InstanceChannel {
  public:
    std::optional<RequestAnswer> handOver(InstanceRequest request) override;
    bool waitForEnd() override;
};

// The running program's side: owns the name for its whole run.
class SessionBusInstance : public QDBusVirtualObject {
    Q_OBJECT

  public:
    explicit SessionBusInstance(QtBinding& binding, QObject* parent = nullptr);
    ~SessionBusInstance() override;
    SessionBusInstance(const SessionBusInstance&) = delete;
    SessionBusInstance& operator=(const SessionBusInstance&) = delete;

    // Takes the name. False when another program holds it; true also when
    // there is no session bus, since nothing can then ask this one.
    bool claim();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    void answer(const QDBusMessage& message, const QDBusConnection& connection,
                InstanceRequest request);

    QtBinding& binding_;
    std::optional<QDBusConnection> bus_;
};

}  // namespace platform::qt
