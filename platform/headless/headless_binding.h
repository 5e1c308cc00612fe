// The headless binding: a complete platform in memory. It simulates a screen,
// a notification area, a shell, a settings store and time, so that the whole
// program runs without a display. HeadlessDriver is how tests act on it.
//
// Simulates:
// - A 1280 x 1024 screen at 15 twips a pixel, and a fixed window frame (a
//   border of 4 pixels, a title bar of 22, a menu bar of 20 on forms that
//   have one).
// - Time: timers run against a clock that only the tests move forward.
// - A notification area that keeps the icons registered (NIM_ADD and
//   NIM_DELETE, refused as the shell refuses them) and delivers clicks as
//   their callback messages.
// - The shell: every call recorded in order in a journal; emptying the
//   recent-documents list counted, with failures to empty it on demand;
//   ShellExecute and SetForegroundWindow always succeed and open nothing.
// - Settings in memory, whose writes can be made to fail.
// - A popup menu as the one the program opened, until picked or dismissed.
// - Beeps, the end, errors and failures, counted or kept for tests to read.
// - The session's lock and its bus: the running program holds the lock (as
//   process ProcessId) while it runs; without the bus a later start finds it
//   but cannot reach it.
// - A text box's hint: noted in the journal as "hint BOX TITLE: TEXT".
//
// Leaves out: drawing and fonts, so no caption fitting; no window manager, so
// nothing the program asks of the desktop is refused unless a test says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/binding.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_settings_store.h"
#include "platform/headless/headless_shell.h"

namespace platform {
class Form;
class MenuItem;
}  // namespace platform

namespace platform::headless {

// A popup menu the program opened and the user has not yet closed.
struct Popup {
    Form* form;
    MenuItem* menu;
    MenuItem* defaultItem;
};

class HeadlessBinding : public Binding {
  public:
    HeadlessBinding();
    ~HeadlessBinding() override;
    HeadlessBinding(const HeadlessBinding&) = delete;
    HeadlessBinding& operator=(const HeadlessBinding&) = delete;

    std::unique_ptr<FormView> createFormView(Form& form) override;
    [[nodiscard]] ScreenMetrics screen() const override { return screen_; }
    [[nodiscard]] std::string appPath() const override { return appPath_; }
    void beep() override { ++beeps_; }
    void quit() override {
        journal_.note("end");
        quitCalled_ = true;
    }
    void reportError(const std::string& message) override { errors_.push_back(message); }
    // Also kept apart: what the user would be shown by the desktop.
    void reportFailure(const Failure& failure) override {
        failures_.push_back(failure.notice);
        reportError(failure.line);
    }
    HeadlessSettingsStore& settings() override { return settings_; }
    HeadlessShell& shell() override { return shell_; }

    // The simulated desktop, as tests set it up.
    void setScreen(ScreenMetrics screen) { screen_ = screen; }
    void setAppPath(std::string path) { appPath_ = std::move(path); }
    // Whether the desktop has a session bus for a later start to reach the
    // running program through.
    void setSessionBus(bool present) { sessionBus_ = present; }
    [[nodiscard]] bool sessionBus() const { return sessionBus_; }
    // The running program's process, as the session's lock names it.
    static constexpr std::int64_t ProcessId = 4242;
    [[nodiscard]] FrameExtent frameExtent() const { return frameExtent_; }
    [[nodiscard]] int menuBarHeight() const { return menuBarHeight_; }

    HeadlessClock& clock() { return clock_; }
    void noteHint(const std::string& entry) { journal_.note(entry); }
    [[nodiscard]] const HeadlessJournal& journal() const { return journal_; }

    [[nodiscard]] int beeps() const { return beeps_; }
    [[nodiscard]] bool quitCalled() const { return quitCalled_; }
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
    [[nodiscard]] const std::vector<std::string>& failures() const { return failures_; }

    void openPopup(Popup popup) { popup_ = popup; }
    void closePopupOf(const Form& form);
    [[nodiscard]] const std::optional<Popup>& popup() const { return popup_; }
    void closePopup() { popup_.reset(); }

  private:
    ScreenMetrics screen_{1280, 1024, 15, 15};
    std::string appPath_ = "/opt/wisplet";
    // A border of 4 pixels, a title bar of 22 and a menu bar of 20, at 15 twips a pixel.
    FrameExtent frameExtent_{120, 750};
    int menuBarHeight_ = 300;
    HeadlessJournal journal_;
    HeadlessClock clock_{journal_};
    HeadlessSettingsStore settings_{journal_};
    HeadlessShell shell_{journal_};
    int beeps_ = 0;
    bool quitCalled_ = false;
    std::vector<std::string> errors_;
    std::vector<std::string> failures_;
    std::optional<Popup> popup_;
    std::int32_t nextHandle_ = 0x10010;
    bool sessionBus_ = true;
};

}  // namespace platform::headless
