// The Win32 binding: windows of the Win32 API, the real shell functions and
// the registry. One window class serves every form; its window procedure
// passes each message to the form's view.
//
// Supports:
// - Forms as top-level windows with a child window per control, sized from
//   the twips at the DPI of their screen (per-monitor aware: laid out again
//   when moved to a screen of another scaling), labels widening the window
//   where the system's font runs wider than the layout's.
// - The keys of a dialog: Enter, Esc and Tab through the form, access keys
//   and arrows between options as the system's own dialogs have them.
// - Menus with access keys, greyed items and separators, submenus, and the
//   popup's default item bold (SetMenuDefaultItem).
// - A text box's hint as the edit's balloon tip (EM_SHOWBALLOONTIP); Wine's
//   edit does not draw one.
// - The shell's functions as they are: Shell_NotifyIconA with the 88-byte
//   record (every message passed on), an icon the shell refuses offered
//   again for a minute, every icon added again when Explorer restarts;
//   ShellExecute with its verb, parameters, folder and show command (the
//   wide call when the ANSI code page cannot spell a path); SHAddToRecentDocs.
// - Settings in the registry under HKEY_CURRENT_USER.
// - One program per session (a named mutex and a message window).
// - The command line's answers at a Command Prompt: in the console that
//   started the program, or where its output is redirected.
//
// - A failure a person must learn of: the debugger output, and once per
//   distinct failure until it clears, a balloon from the program's icon;
//   the first start's greeting, once per user, in a balloon.
//
// Leaves out: a balloon when no notification area ever took the icon (the
// failure is then in the debugger output only).
#pragma once

#include "platform/win32/windows_api.h"

#include <functional>
#include <set>
#include <string>

#include "platform/binding.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/tray_balloon.h"
#include "platform/win32/win32_shell.h"

namespace platform::win32 {

class Win32FormView;

class Win32Binding : public Binding {
  public:
    // The settings live under HKEY_CURRENT_USER\<settingsBase>; tests give
    // a key of their own.
    explicit Win32Binding(HINSTANCE instance, std::wstring settingsBase = L"Software");
    ~Win32Binding() override;
    Win32Binding(const Win32Binding&) = delete;
    Win32Binding& operator=(const Win32Binding&) = delete;

    std::unique_ptr<FormView> createFormView(Form& form) override;
    [[nodiscard]] ScreenMetrics screen() const override;
    [[nodiscard]] std::string appPath() const override;
    void beep() override;
    void quit() override;
    void reportError(const std::string& message) override;
    void reportFailure(const std::string& message) override;
    void failureCleared(const std::string& prefix) override;
    RegistrySettingsStore& settings() override { return settings_; }
    Win32Shell& shell() override { return shell_; }

    [[nodiscard]] HINSTANCE instance() const { return instance_; }
    [[nodiscard]] ATOM windowClass() const { return windowClass_; }
    // The program's icon at the size of large icons, and at the small size.
    [[nodiscard]] HICON programIcon() const { return programIcon_; }
    [[nodiscard]] HICON smallProgramIcon() const { return smallProgramIcon_; }
    // An icon or pointer the layout names by its file ("wisplet.ico").
    [[nodiscard]] HICON icon(const std::string& resource) const;
    [[nodiscard]] HCURSOR cursor(const std::string& resource) const;
    [[nodiscard]] UINT taskbarCreatedMessage() const { return taskbarCreated_; }
    TrayBalloon& balloon() { return balloon_; }

    // The view behind one of the program's form windows, else null.
    [[nodiscard]] Win32FormView* viewOf(HWND window) const;

    // Runs the start-up, then the event loop until the end operation.
    int run(const std::function<void()>& startUp);

  private:
    // Enter, Esc and Tab go to the form; the rest of the keyboard interface
    // of a dialog (access keys, arrows between options) is the system's.
    bool routeDialogMessage(MSG& message) const;

    HINSTANCE instance_;
    ATOM windowClass_ = 0;
    HICON programIcon_ = nullptr;
    HICON smallProgramIcon_ = nullptr;
    HCURSOR handCursor_ = nullptr;
    UINT taskbarCreated_ = 0;
    bool comInitialized_ = false;
    // The shell has taken the icon: the first start's greeting, then a
    // balloon that waited for the icon.
    void onIconHeld();

    std::wstring settingsBase_;
    RegistrySettingsStore settings_;
    Win32Shell shell_;
    TrayBalloon balloon_{shell_};
    // Failures shown in a balloon and not cleared since.
    std::set<std::string> shownFailures_;
};

// Writes a line "wisplet: ..." to the debugger output.
void writeDebugOutput(const std::string& message);

}  // namespace platform::win32
