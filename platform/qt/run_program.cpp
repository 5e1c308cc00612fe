// The program's start on Linux desktops: a QApplication, the Qt binding, one
// program per session, the ways to be told to stop from outside, the start-up
// form, the event loop.
#include <QApplication>
#include <QByteArray>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/program.h"
#include "platform/qt/desktop_notification.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"
#include "platform/qt/session_lock.h"
#include "platform/qt/stop_signals.h"

namespace platform {

namespace {

// How often a start that lost the race for the bus name asks again, should
// the holder have ended meanwhile.
constexpr int ClaimAttempts = 3;
// A failure told as the program ends (the settings not saved) must reach the
// desktop, but a hung notification service must not hold up the end.
constexpr int NotificationsAtEndMs = 1000;

// Qt's messages while it opens the display. Without a display Qt ends the
// process from inside the QApplication constructor with several lines about
// plugins; the user gets one line that says what is wrong instead. When the
// display opens, the messages held back are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

void holdWhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(
            "wisplet: no display to show the icon on (neither DISPLAY nor WAYLAND_DISPLAY "
            "reaches a desktop); `wisplet --empty-now` empties the lists without one\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(ExitFailed);
    }
    if (heldMessages != nullptr) {
        heldMessages->push_back({type, QByteArray(context.category), text});
    }
}

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileOpeningDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

}  // namespace

int runProgram(int argc, char** argv, const std::function<void()>& startUp) {
    // Windows draw their own menu bars; asking the desktop for a global menu
    // bar would only cost a wait on the session bus at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const std::unique_ptr<QApplication> application = openDisplay(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wisplet"));
    QApplication::setDesktopFileName(qt::applicationId());
    QApplication::setWindowIcon(qt::programIcon());
    // The program lives in the tray: hiding or closing windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    qt::QtBinding binding;
    // One program per session: a later start asks this one to open its
    // options and ends, touching neither the tray, the settings nor the lists.
    const auto say = [](const std::string& line) { qt::sayOnStandardError(line); };
    qt::SessionBusInstance instance(binding);
    qt::SessionBusChannel runningProgram;
    for (int attempt = 0; !instance.claim(); ++attempt) {
        if (const auto status =
                handToRunningProgram(runningProgram, InstanceRequest::ShowOptions, say)) {
            return *status;
        }
        if (attempt + 1 == ClaimAttempts) {
            qt::sayOnStandardError(
                std::string("another Wisplet holds this session but does not answer"));
            return ExitFailed;
        }
    }
    // The bus name first, so that two starts sharing a bus settle on it as
    // before; the lock then finds a program that no bus of ours reaches.
    // Held until this function returns, after the settings are written.
    qt::SessionLock sessionLock;
    if (!sessionLock.take()) {
        return refuseBesideUnreachableProgram(sessionLock.holder(), say);
    }

    // Another program or the terminal asks it to stop.
    qt::StopSignals stopSignals([&binding](int) { binding.stopFromOutside(vbAppTaskManager); });
    // The desktop session ends: the settings are saved as on Exit.
    QObject::connect(application.get(), &QGuiApplication::commitDataRequest, &binding,
                     [&binding](QSessionManager&) { binding.stopFromOutside(vbAppWindows); });
    QObject::connect(application.get(), &QCoreApplication::aboutToQuit, &binding,
                     [&binding] { binding.stopFromOutside(vbAppWindows); });

    if (const auto status = binding.runStartUp(startUp)) {
        return *status;
    }
    int status = binding.ended() ? 0 : QApplication::exec();
    binding.closeAllWindows();
    qt::waitForNotifications(NotificationsAtEndMs);
    return status;
}

}  // namespace platform
