// The Qt binding: the real program on Linux desktops. Each form is a Qt
// Widgets window, the settings live in an INI file under the user's config
// folder, and the shell is the desktop's own (tray, opener, recent lists).
//
// Supports:
// - Forms as Qt Widgets windows placed from the layouts' twips at the screen's
//   logical DPI, with their captions fitted to the desktop's font (see
//   caption_fitting.h); the menu bar drawn in the window, never a global one.
// - Menus with access keys, greyed items and separators; the popup the
//   program opens has its default item bold.
// - A text box's hint as a tooltip just below the box.
// - Both kinds of tray: StatusNotifierItem hosts on the session bus and XEmbed
//   trays on X11, the icon made once a host appears and shown again to a host
//   that restarts. NIM_ADD and NIM_DELETE only; the icon's picture is the
//   program's own, whatever the record names.
// - Emptying the recent-documents lists of GTK (the XBEL file) and of KDE,
//   the user's own and those that sandboxed applications keep.
// - Failures on standard error, and once per distinct failure as a desktop
//   notification until its cause is gone.
// - One program per session (a name on the session bus); SIGTERM, SIGINT,
//   SIGHUP and the session's end stop it as Exit does.
//
// Leaves out:
// - ShellExecute's verbs other than "open", its parameters, directory and
//   show command (the desktop's opener takes none of them): only an existing
//   absolute path or a mailto:, http: or https: address is opened.
// - The StatusNotifier menu has no bold default item (the menu that hosts
//   draw carries no font), and an XEmbed icon exports no menu: there the
//   program opens its own popup.
// - Title-bar hints (which buttons, no resizing) reach X11 window managers
//   only.
// - On Wayland: no XEmbed tray, so the icon needs a StatusNotifier host; the
//   compositor places windows itself, so a form's position (Move, centring
//   on its owner) is not honoured; raising a window is up to the compositor.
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
    void reportFailure(const Failure& failure) override;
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
    std::set<std::string> notified_;  // the lines of the failures notified
    QtShell shell_;
    std::int32_t nextHandle_ = 1;
};

}  // namespace platform::qt
