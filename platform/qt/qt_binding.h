// The Qt binding: the real program on Linux desktops. Each form is a Qt
// Widgets window, the settings live in an INI file under the user's config
// folder, and the shell is the desktop's own (tray, opener, recent lists).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/binding.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_shell.h"

namespace platform::qt {

class QtFormView;

class QtBinding : public QObject, public Binding {
    Q_OBJECT

  public:
    // Needs a running QApplication.
    explicit QtBinding(QObject* parent = nullptr);
    ~QtBinding() override;
    QtBinding(const QtBinding&) = delete;
    QtBinding& operator=(const QtBinding&) = delete;

    std::unique_ptr<FormView> createFormView(Form& form) override;
    [[nodiscard]] ScreenMetrics screen() const override;
    [[nodiscard]] std::string appPath() const override;
    void beep() override;
    void quit() override;
    void reportError(const std::string& message) override;
    // Standard error each time, and a desktop notification once per distinct
    // failure until its cause is gone.
    void reportFailure(const std::string& message) override;
    void failureCleared(const std::string& prefix) override;
    QtSettingsStore& settings() override { return settings_; }
    QtShell& shell() override { return shell_; }

    // The view of a loaded form by its window handle; null when none.
    [[nodiscard]] QtFormView* viewByHandle(std::int32_t window) const;

    // Asked to stop from outside (a signal, the session ending): every loaded
    // form unloads, newest first, so the program ends as on Exit.
    void stopFromOutside(std::int16_t unloadMode);

    // The folder that holds the program's data: <prefix>/share/wisplet when
    // installed, else the executable's own folder.
    [[nodiscard]] static QString programDataFolder();

  private:
    QtSettingsStore settings_;
    std::set<std::string> notified_;
    QtShell shell_;
    std::int32_t nextHandle_ = 1;
};

}  // namespace platform::qt
