/*
 * Implements the Binding interface on Qt. It hands out window and icon handles to new form views
 * and reports the primary screen's size and twips per pixel. Errors go to standard error, and each
 * distinct failure line also gets one desktop notification until failureCleared drops it by
 * prefix. It owns the settings store and the shell. stopFromOutside unloads the loaded forms
 * newest first until the core reports that it has ended.
 */
#include "platform/qt/qt_binding.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include "platform/form.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/desktop_notification.h"
#include "platform/qt/qt_form_view.h"
#include "platform/qt/recent/standard_error.h"

namespace platform::qt {

namespace {

// Twips in an inch: at a logical DPI of 96, a pixel is 1440 / 96 = 15 twips.
constexpr double TwipsPerInch = 1440.0;

}  // namespace

QtBinding::QtBinding(QObject* parent) : QObject(parent), shell_(*this) {
    // Runs in the constructor, so the accessible interfaces are in place before createFormView can
    // make any form's widgets.
    installAccessibleInterfaces();
}

QtBinding::~QtBinding() {
    closeAllWindows();
}

std::unique_ptr<FormView> QtBinding::createFormView(Form& form) {
    // Each view takes two consecutive handles, window first and then icon: the first form gets 1
    // and 2, the next gets 3 and 4.
    const std::int32_t window = nextHandle_++;
    const std::int32_t icon = nextHandle_++;
    return std::make_unique<QtFormView>(*this, form, window, icon);
}

ScreenMetrics QtBinding::screen() const {
    ScreenMetrics metrics;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        metrics.widthPixels = primary->geometry().width();
        metrics.heightPixels = primary->geometry().height();
        // A screen that reports no DPI keeps the default twips per pixel from ScreenMetrics
        // instead of dividing by zero.
        if (primary->logicalDotsPerInchX() > 0) {
            metrics.twipsPerPixelX = TwipsPerInch / primary->logicalDotsPerInchX();
        }
        if (primary->logicalDotsPerInchY() > 0) {
            metrics.twipsPerPixelY = TwipsPerInch / primary->logicalDotsPerInchY();
        }
    }
    return metrics;
}

QString QtBinding::programDataFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.filePath(QStringLiteral("../share/wisplet"));
    // The share folder counts as installed only when it holds Readme.txt; otherwise the
    // executable's folder serves.
    if (QFileInfo::exists(installed + QStringLiteral("/Readme.txt"))) {
        return QDir::cleanPath(installed);
    }
    return program.absolutePath();
}

std::string QtBinding::appPath() const {
    return programDataFolder().toStdString();
}

void QtBinding::beep() {
    QApplication::beep();
}

void QtBinding::quit() {
    QCoreApplication::exit(0);
}

void QtBinding::reportError(const std::string& message) {
    sayOnStandardError(message);
}

void QtBinding::reportFailure(const Failure& failure) {
    reportError(failure.line);
    // Known by its line, which names the file and the system's reason.
    if (notified_.insert(failure.line).second) {
        notifyDesktop(QString::fromStdString(failure.notice));
    }
}

void QtBinding::failureCleared(const std::string& prefix) {
    // Every notified line that begins with the prefix is forgotten, so the same failure notifies
    // again if it returns.
    std::erase_if(notified_, [&](const std::string& text) { return text.starts_with(prefix); });
}

QtFormView* QtBinding::viewByHandle(std::int32_t window) const {
    Form* form = formByHandle(window);
    return form != nullptr ? dynamic_cast<QtFormView*>(form->view()) : nullptr;
}

void QtBinding::stopFromOutside(std::int16_t unloadMode) {
    auto forms = loadedForms();
    // Walks a copy of the list from its end and stops as soon as ended() is true; any forms not
    // yet reached are not sent systemUnload.
    for (auto it = forms.rbegin(); it != forms.rend() && !ended(); ++it) {
        (*it)->systemUnload(unloadMode);
    }
}

}  // namespace platform::qt
