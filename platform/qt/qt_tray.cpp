#include "platform/qt/qt_tray.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/form.h"
#include "platform/qt/desktop_notification.h"
#include "platform/qt/menu_actions.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/tray_icon_picture.h"

namespace platform::qt {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// How long the watcher may take to answer.
constexpr int AnswerMilliseconds = 1000;
// At a login the panel may start well after the programs of the autostart
// folder (session restore, a slow disk, an autostart delay): only a tray
// still missing after this long is told of. A notice sent before a slow
// panel docks the icon after all is withdrawn.
constexpr int NoHostNoticeMilliseconds = 30'000;

constexpr std::intptr_t WM_LBUTTONUP = 0x202;
constexpr std::intptr_t WM_LBUTTONDBLCLK = 0x203;
constexpr std::intptr_t WM_RBUTTONUP = 0x205;
constexpr std::intptr_t WM_MBUTTONUP = 0x208;

// Qt settles on one tray protocol for the whole process when it makes its
// first icon; later icons use the same one.
std::optional<bool> chosenProtocolIsStatusNotifier;

// The X screen of $DISPLAY (":0.1" is screen 1), whose tray selection counts.
int displayScreenNumber() {
    const QString display = qEnvironmentVariable("DISPLAY");
    const auto colon = display.lastIndexOf(QLatin1Char(':'));
    const auto dot = display.indexOf(QLatin1Char('.'), colon + 1);
    if (colon < 0 || dot < 0) {
        return 0;
    }
    bool ok = false;
    int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

// The watcher's answer to "is a host registered", which decides the protocol.
QDBusMessage hostRegisteredQuestion() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    return call;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb replies are malloc'd
};

}  // namespace

QtTray::QtTray(QtBinding& binding, QObject* parent) : QObject(parent), binding_(binding) {}

QtTray::~QtTray() {
    if (filtering_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool QtTray::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (managerAtom_ == 0 || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
        static_cast<const xcb_client_message_event_t*>(message)->type == managerAtom_) {
        QMetaObject::invokeMethod(this, &QtTray::checkHosts, Qt::QueuedConnection);
    }
    return false;
}

bool QtTray::add(const NotifyIconFields& fields) {
    if (registered_) {
        return false;
    }
    registered_ = true;
    fields_ = fields;
    watchForHosts();
    checkHosts();
    // Without a notification area the program would sit unseen: say so once,
    // after the hosts have had a moment to answer.
    QTimer::singleShot(NoHostNoticeMilliseconds, this, [this] {
        if (registered_ && !icon_) {
            binding_.reportError(
                "no notification area (system tray) is running yet; the icon appears as soon "
                "as one starts");
            noHostNotice_ = notifyDesktop(
                QStringLiteral("Wisplet's icon will appear as soon as a notification "
                               "area runs. Start Wisplet again to open its options."));
        }
    });
    return true;
}

bool QtTray::remove(const NotifyIconFields& fields) {
    if (!registered_ || fields.hWnd != fields_.hWnd || fields.uID != fields_.uID) {
        return false;
    }
    registered_ = false;
    if (icon_) {
        icon_->hide();
        icon_.reset();
    }
    hostMenu_.reset();
    delete watcher_;
    watcher_ = nullptr;
    return true;
}

void QtTray::watchForHosts() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && watcher_ == nullptr) {
        watcher_ = new QDBusServiceWatcher(WatcherService, bus,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    watcherOwner_ = newOwner;
                    statusNotifierHost_ = false;
                    checkHosts();  // asks the new watcher
                });
        if (auto* daemon = bus.interface()) {
            watcherOwner_ = daemon->serviceOwner(WatcherService).value();
        }
        // A host that registers with a running watcher. Matched by path and
        // interface alone: naming the sender would make Qt look up its owner
        // and wait for the answer.
        bus.connect(QString(), WatcherPath, WatcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(checkHosts()));
    }
    if (!filtering_) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            x11 != nullptr && x11->connection() != nullptr) {
            xcb_connection_t* connection = x11->connection();
            std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, 7, "MANAGER"), nullptr));
            managerAtom_ = atom ? atom->atom : 0;
            QCoreApplication::instance()->installNativeEventFilter(this);
            filtering_ = true;
        }
    }
}

void QtTray::askStatusNotifierWatcher() {
    // Qt uses the bus protocol only when the watcher says a host is there.
    if (watcherOwner_.isEmpty()) {
        return;
    }
    auto* pending = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(hostRegisteredQuestion(), AnswerMilliseconds),
        this);
    const QString askedOwner = watcherOwner_;
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, askedOwner](QDBusPendingCallWatcher* answered) {
                QDBusPendingReply<QDBusVariant> reply = *answered;
                answered->deleteLater();
                if (askedOwner != watcherOwner_) {
                    return;
                }
                statusNotifierHost_ = !reply.isError() && reply.value().variant().toBool();
                // Not checkHosts: a watcher that says "no host" would be asked
                // again at once, for ever.
                placeIcon();
            });
}

QString QtTray::xembedTrayOwner() const {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return {};
    }
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(displayScreenNumber());
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    if (!atom) {
        return {};
    }
    std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        return {};
    }
    return QStringLiteral("x:") + QString::number(owner->owner);
}

void QtTray::checkHosts() {
    if (!registered_) {
        return;
    }
    if (!watcherOwner_.isEmpty() && !statusNotifierHost_) {
        askStatusNotifierWatcher();
    }
    placeIcon();
}

void QtTray::placeIcon() {
    if (!registered_) {
        return;
    }
    const QString busHost =
        statusNotifierHost_ ? QStringLiteral("sni:") + watcherOwner_ : QString();
    const QString xHost = xembedTrayOwner();
    if (!icon_) {
        if (busHost.isEmpty() && xHost.isEmpty()) {
            return;
        }
        showIcon();
        // showIcon has just asked the watcher: count the host it found as seen,
        // so that the late answer to the earlier question re-adds nothing.
        hostSeen_ = statusNotifier_ ? QStringLiteral("sni:") + watcherOwner_ : xHost;
        return;
    }
    const QString host = statusNotifier_ ? busHost : xHost;
    if (!host.isEmpty() && host != hostSeen_) {
        // A new host (or the same one restarted) knows nothing of the icon.
        icon_->hide();
        showToHost();
    }
    hostSeen_ = host;
}

bool QtTray::statusNotifierHostNow() const {
    // Whether a watcher runs is known already; it is asked directly, as an
    // interface object would first fetch its whole description.
    if (watcherOwner_.isEmpty()) {
        return false;
    }
    const QDBusMessage reply = QDBusConnection::sessionBus().call(hostRegisteredQuestion(),
                                                                  QDBus::Block, AnswerMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qdbus_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

void QtTray::showIcon() {
    if (!chosenProtocolIsStatusNotifier) {
        // Qt asks the watcher itself, and waits for the answer, as it makes its
        // first icon; ask the same way here, or a host that offers both kinds
        // of tray (Xfce's panel) gets a bus icon without the program's menu.
        chosenProtocolIsStatusNotifier = statusNotifierHostNow();
    }
    statusNotifierHost_ = statusNotifierHost_ || *chosenProtocolIsStatusNotifier;
    statusNotifier_ = *chosenProtocolIsStatusNotifier;
    icon_ = std::make_unique<QSystemTrayIcon>(trayIconPicture());
    // The notice that no notification area runs is now wrong.
    if (noHostNotice_) {
        noHostNotice_->withdraw();
        noHostNotice_.reset();
    }
    icon_->setToolTip(QString::fromLatin1(fields_.tip.c_str()));
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTray::activate);
    if (statusNotifier_) {
        // Such hosts draw the menu themselves from the one the icon exports; an
        // XEmbed icon gets none, or Qt would open it beside the program's own.
        buildHostMenu();
        icon_->setContextMenu(hostMenu_.get());
    }
    showToHost();
}

void QtTray::showToHost() {
    icon_->show();
    if (statusNotifier_) {
        return;
    }
    // Showing it makes the window Qt docks in the XEmbed tray anew; its name
    // is the one mark it carries.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys")) {
            widget->installEventFilter(this);
        }
    }
    fitXEmbedIconWindows();
}

bool QtTray::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease) {
        // A double click still reaches Qt, which reports it.
        return false;
    }
    const auto* release = static_cast<QMouseEvent*>(event);
    const auto* icon = qobject_cast<QWidget*>(watched);
    // A press dragged off the icon and released elsewhere is no click.
    if (icon == nullptr || !icon->rect().contains(release->position().toPoint())) {
        return true;
    }
    switch (release->button()) {
        case Qt::LeftButton:
            activate(QSystemTrayIcon::Trigger);
            break;
        case Qt::RightButton:
            activate(QSystemTrayIcon::Context);
            break;
        case Qt::MiddleButton:
            activate(QSystemTrayIcon::MiddleClick);
            break;
        default:
            break;
    }
    return true;
}

void QtTray::activate(QSystemTrayIcon::ActivationReason reason) {
    std::intptr_t mouseMessage = 0;
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            mouseMessage = WM_LBUTTONUP;
            break;
        case QSystemTrayIcon::DoubleClick:
            mouseMessage = WM_LBUTTONDBLCLK;
            break;
        case QSystemTrayIcon::Context:
            mouseMessage = WM_RBUTTONUP;
            break;
        case QSystemTrayIcon::MiddleClick:
            mouseMessage = WM_MBUTTONUP;
            break;
        case QSystemTrayIcon::Unknown:
            return;
    }
    if (!registered_) {
        return;
    }
    if (Form* form = binding_.formByHandle(fields_.hWnd)) {
        form->trayCallback(fields_.uCallbackMessage, fields_.uID, mouseMessage);
    }
}

MenuItem* QtTray::trayMenuOf() const {
    // The tray menu is the owning form's first menu.
    Form* form = binding_.formByHandle(fields_.hWnd);
    if (form == nullptr) {
        return nullptr;
    }
    auto bar = form->menuBar();
    return bar.empty() ? nullptr : bar.front();
}

void QtTray::buildHostMenu() {
    hostMenu_ = std::make_unique<QMenu>();
    MenuItem* menu = trayMenuOf();
    if (menu == nullptr) {
        return;
    }
    // Its first item is the default, as when the program pops it up itself.
    const auto& items = menu->items();
    const auto first =
        std::ranges::find_if(items, [](const MenuItem* item) { return !item->isSeparator(); });
    const MenuItem* defaultItem = first != items.end() ? *first : nullptr;
    for (const MenuAction& added : addMenuActions(*hostMenu_, *menu, defaultItem)) {
        if (added.item->isSeparator()) {
            continue;
        }
        // The host draws the label: Qt hands its first "&" over as the
        // menu's "_" access key, so an underscore of the caption itself must
        // be doubled, or the host would take it for the access key.
        added.action->setText(added.action->text().replace(QLatin1Char('_'), QStringLiteral("__")));
        const std::int32_t window = fields_.hWnd;
        const std::string name = added.item->name();
        connect(added.action, &QAction::triggered, this, [this, window, name] {
            // Look the item up again: the form may have gone meanwhile.
            if (Form* form = binding_.formByHandle(window)) {
                form->menu(name).userPickFromPopup();
            }
        });
    }
    connect(hostMenu_.get(), &QMenu::aboutToShow, this, &QtTray::refreshHostMenu);
    refreshHostMenu();
}

void QtTray::refreshHostMenu() {
    Form* form = binding_.formByHandle(fields_.hWnd);
    if (!hostMenu_ || form == nullptr) {
        return;
    }
    for (QAction* action : hostMenu_->actions()) {
        if (!action->isSeparator()) {
            action->setEnabled(form->menu(action->objectName().toStdString()).enabled());
        }
    }
}

void QtTray::menuItemChanged(MenuItem& item) {
    if (hostMenu_ && item.form().hWnd() == fields_.hWnd) {
        refreshHostMenu();
    }
}

}  // namespace platform::qt
