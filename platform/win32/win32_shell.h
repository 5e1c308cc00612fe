// The real shell and window manager: the four functions the program calls,
// with the notification-area records it registered kept so that they can be
// registered again when the taskbar is rebuilt (Explorer restarted).
#pragma once

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/shell.h"
#include "platform/shell_functions.h"

namespace platform::win32 {

class Win32Shell : public Shell {
  public:
    void addToRecentDocs(std::uint32_t flags, const void* item) override;
    std::int32_t notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) override;
    std::intptr_t execute(std::int32_t owner, const std::string& verb, const std::string& file,
                          const char* parameters, const char* directory,
                          std::int32_t showCommand) override;
    std::int32_t setForegroundWindow(std::int32_t window) override;

    // Adds again the icons of this window that are registered now.
    void registerIconsAgain(HWND window);

    // An icon the shell refuses (Explorer not ready yet at logon, or just
    // restarted) is offered again on a timer of its window, every two
    // seconds for a minute, until the shell holds it.
    static constexpr UINT_PTR RetryTimerId = 1;
    static constexpr UINT RetryInterval = 2000;
    static constexpr int RetryTries = 30;
    // The window's retry timer has elapsed.
    void retryRefusedIcons(HWND window);

    // The shell's own function, called for every record. Replaceable so that
    // a test can play a notification area that comes late or never: Wine
    // always has its own from the first window on.
    std::function<BOOL(DWORD message, NOTIFYICONDATAA* data)> shellNotifyIcon = ::Shell_NotifyIconA;
    // Sees every record exactly as it is handed to Shell_NotifyIconA.
    std::function<void(std::uint32_t message, const NotifyIconRecord& handed)> notifyIconObserver;
    // Told each time the shell takes an icon (the first add, a retry, or an
    // add after Explorer restarted).
    std::function<void()> iconHeld;

    // The icon the shell holds now, if any: one registered and not refused.
    [[nodiscard]] std::optional<NotifyIconRecord> heldIcon() const;
    // The last icon removed while the shell held it.
    [[nodiscard]] std::optional<NotifyIconRecord> removedIcon() const { return removed_; }

  private:
    BOOL callNotifyIcon(std::uint32_t message, NotifyIconRecord& record) const;

    using IconId = std::pair<std::uint32_t, std::uint32_t>;
    void retryLater(const IconId& id);
    // The shell holds the icon now: no longer refused, and the binding told.
    void iconTaken(const IconId& id);

    // Registered icons by window and identifier.
    std::map<IconId, NotifyIconRecord> registered_;
    // Registered icons the shell refused, with the tries left (none left:
    // given up on, yet still not held).
    std::map<IconId, int> refused_;
    std::optional<NotifyIconRecord> removed_;
};

// The window handle behind the program's 32-bit handle number.
HWND windowFromHandle(std::int32_t handle);
std::int32_t handleOf(HWND window);

}  // namespace platform::win32
