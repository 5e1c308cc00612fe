// The notification-area icon on Linux, through QSystemTrayIcon, for both kinds
// of tray: StatusNotifierItem hosts on the session bus and XEmbed trays on X11.
// Qt picks the protocol once, when the first icon is made, so the icon is made
// only when a host is there; it comes back whenever a host (re)appears.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/notify_icon_fields.h"
#include "platform/qt/desktop_notification.h"

class QDBusServiceWatcher;
class QMenu;

namespace platform {
class MenuItem;
}

namespace platform::qt {

class QtBinding;

class QtTray : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    explicit QtTray(QtBinding& binding, QObject* parent = nullptr);
    ~QtTray() override;
    QtTray(const QtTray&) = delete;
    QtTray& operator=(const QtTray&) = delete;

    // NIM_ADD and NIM_DELETE. Adding an icon that is there, or removing one
    // that is not, fails.
    bool add(const NotifyIconFields& fields);
    bool remove(const NotifyIconFields& fields);

    [[nodiscard]] bool registered() const { return registered_; }
    // The icon is on show in a tray host.
    [[nodiscard]] bool shown() const { return icon_ != nullptr && icon_->isVisible(); }

    // A click on the icon, as the tray host reports it: sent to the owning
    // form as the registered callback message with the mouse message number.
    void activate(QSystemTrayIcon::ActivationReason reason);

    // A menu item of the owning form changed: the menu that a StatusNotifier
    // host draws shows it too.
    void menuItemChanged(MenuItem& item);

  protected:
    // Qt's XEmbed icon reports a click when the button goes down; the press
    // is held back here and the release over the icon reported instead.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // An XEmbed tray announces itself with a MANAGER message to the root window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Shows the icon (again) to the tray host.
    void showToHost();
    void watchForHosts();
    // A host may have come or gone: asks the watcher when need be, then places
    // the icon with what is known.
    Q_SLOT void checkHosts();
    void askStatusNotifierWatcher();
    // Makes the icon once a host is known, and shows it again to a new host.
    void placeIcon();
    [[nodiscard]] QString xembedTrayOwner() const;
    // Whether the watcher reports a StatusNotifier host, asked as Qt asks it.
    [[nodiscard]] bool statusNotifierHostNow() const;
    void showIcon();
    void buildHostMenu();
    void refreshHostMenu();
    [[nodiscard]] MenuItem* trayMenuOf() const;

    QtBinding& binding_;
    bool registered_ = false;
    NotifyIconFields fields_{};
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<QMenu> hostMenu_;
    bool statusNotifier_ = false;
    std::uint32_t managerAtom_ = 0;
    bool filtering_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
    QString watcherOwner_;
    bool statusNotifierHost_ = false;
    QString hostSeen_;
    // Sent when no host came in time; withdrawn when the icon docks.
    std::optional<DesktopNotification> noHostNotice_;
};

}  // namespace platform::qt
