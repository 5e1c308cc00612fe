// Balloons from the program's own notification-area icon: what failed, in
// the person's words, and the first start's word on where the icon is. The
// shell shows them as it shows every balloon (a notification on Windows 10
// and later), and keeps them back during quiet hours.
#pragma once

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/win32/win32_shell.h"

namespace platform::win32 {

class TrayBalloon {
  public:
    enum class Kind : DWORD { Information = NIIF_INFO, Warning = NIIF_WARNING, Error = NIIF_ERROR };

    // How long the icon stays for a balloon at the end, when it had already
    // gone: long enough to be read, short enough not to hold up a sign-out.
    static constexpr DWORD EndLingerMs = 8000;

    explicit TrayBalloon(Win32Shell& shell) : shell_(shell) {}

    // Shows the text now when the shell holds the icon; when the program is
    // ending and has just removed it, the icon comes back for the balloon's
    // time; otherwise the text waits for the shell to take the icon. With no
    // icon ever (no notification area) nothing shows.
    void show(const std::string& text, Kind kind, bool ending);

    // The shell has just taken the icon: a waiting balloon shows.
    void iconHeld();

    // Sees every record with a balloon, as it is handed to the shell.
    std::function<void(DWORD message, const NOTIFYICONDATAW& handed)> observer;

  private:
    struct Balloon {
        std::string text;
        Kind kind;
    };

    bool handOver(DWORD message, const NotifyIconRecord& icon, const Balloon& balloon) const;

    Win32Shell& shell_;
    std::optional<Balloon> waiting_;
};

}  // namespace platform::win32
