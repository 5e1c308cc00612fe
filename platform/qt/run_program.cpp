// The program's start on Linux desktops: a QApplication, the Qt binding, the
// ways to be told to stop from outside, the start-up form, the event loop.
#include <QApplication>
#include <QSessionManager>
#include <exception>

#include "platform/form.h"
#include "platform/program.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/stop_signals.h"

namespace platform {

int runProgram(int argc, char** argv, const std::function<void()>& startUp) {
    // Windows draw their own menu bars; asking the desktop for a global menu
    // bar would only cost a wait on the session bus at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wisplet"));
    QApplication::setDesktopFileName(QStringLiteral("wisplet"));
    QApplication::setWindowIcon(qt::programIcon());
    // The program lives in the tray: hiding or closing windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    qt::QtBinding binding;
    // Another program or the terminal asks it to stop.
    qt::StopSignals stopSignals([&binding](int) { binding.stopFromOutside(vbAppTaskManager); });
    // The desktop session ends: the settings are saved as on Exit.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &binding,
                     [&binding](QSessionManager&) { binding.stopFromOutside(vbAppWindows); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &binding,
                     [&binding] { binding.stopFromOutside(vbAppWindows); });

    try {
        startUp();
    } catch (const std::exception& error) {
        binding.reportError(std::string("Start-up failed: ") + error.what());
        binding.closeAllWindows();
        return 1;
    }
    int status = binding.ended() ? 0 : QApplication::exec();
    binding.closeAllWindows();
    return status;
}

}  // namespace platform
