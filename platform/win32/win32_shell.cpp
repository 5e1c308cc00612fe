/*
 * Passes the core's 88-byte tray icon records and its shell calls to Windows, and keeps offering
 * an icon that the shell refuses. notifyIcon records every added icon by window and id, so
 * registerIconsAgain can add a window's icons anew and heldIcon can name one the shell holds. A
 * refused add enters refused_ with a count of tries and starts a timer on its window.
 * retryRefusedIcons spends those tries and stops the timer once none of that window's icons are
 * waiting. Each icon the shell takes leaves refused_ and fires iconHeld.
 */
#include "platform/win32/win32_shell.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/notify_icon_fields.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {

// The program hands the shell the first, 88-byte version of the record.
static_assert(NOTIFYICONDATAA_V1_SIZE == std::tuple_size_v<NotifyIconRecord>);
static_assert(sizeof(NOTIFYICONDATAA) >= NOTIFYICONDATAA_V1_SIZE);
// With 4-byte handles, handleOf and windowFromHandle carry a window through a 32-bit field without
// loss.
static_assert(sizeof(HWND) == 4, "the record holds 32-bit window and icon handles");

HWND windowFromHandle(std::int32_t handle) {
    return fromParameter<HWND>(handle);
}

std::int32_t handleOf(HWND window) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

void Win32Shell::addToRecentDocs(std::uint32_t flags, const void* item) {
    ::SHAddToRecentDocs(flags, item);
}

BOOL Win32Shell::callNotifyIcon(std::uint32_t message, NotifyIconRecord& record) const {
    // The record fills the head of a zeroed, full-size NOTIFYICONDATAA; only those 88 bytes are
    // copied back, so the caller sees what the shell wrote into them.
    NOTIFYICONDATAA data{};
    std::memcpy(&data, record.data(), record.size());
    // The observer gets its own copy, so it cannot alter what the shell receives.
    if (notifyIconObserver) {
        NotifyIconRecord handed{};
        std::memcpy(handed.data(), &data, handed.size());
        notifyIconObserver(message, handed);
    }
    BOOL result = shellNotifyIcon(message, &data);
    std::memcpy(record.data(), &data, record.size());
    return result;
}

std::int32_t Win32Shell::notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) {
    NotifyIconRecord handed{};
    std::memcpy(handed.data(), record.data(), handed.size());
    NotifyIconFields fields = readNotifyIconFields(handed);
    // Icons are known by window handle and uID, as the shell knows them.
    auto id = std::make_pair(static_cast<std::uint32_t>(fields.hWnd), fields.uID);
    if (message == NIM_ADD) {
        registered_[id] = handed;
    } else if (message == NIM_DELETE) {
        // removed_ keeps the last deleted icon that was registered and not refused.
        if (registered_.contains(id) && !refused_.contains(id)) {
            removed_ = registered_[id];
        }
        registered_.erase(id);
        refused_.erase(id);
    }
    BOOL result = callNotifyIcon(message, handed);
    std::memcpy(record.data(), handed.data(), handed.size());
    if (message == NIM_ADD && result == FALSE) {
        retryLater(id);
    } else if (message == NIM_ADD) {
        iconTaken(id);
    }
    return result;
}

void Win32Shell::registerIconsAgain(HWND window) {
    for (auto& [id, record] : registered_) {
        if (id.first == static_cast<std::uint32_t>(handleOf(window))) {
            NotifyIconRecord handed = record;
            if (callNotifyIcon(NIM_ADD, handed) == FALSE) {
                retryLater(id);
            } else {
                iconTaken(id);
            }
        }
    }
}

void Win32Shell::retryLater(const IconId& id) {
    refused_[id] = RetryTries;
    SetTimer(windowFromHandle(static_cast<std::int32_t>(id.first)), RetryTimerId, RetryInterval,
             nullptr);
}

void Win32Shell::retryRefusedIcons(HWND window) {
    // waiting ends up true only if some icon of this window still has tries left, because all of
    // that window's icons share one timer.
    bool waiting = false;
    std::vector<IconId> taken;
    for (auto& [id, triesLeft] : refused_) {
        // An icon given up on stays refused: only a rebuilt taskbar
        // (TaskbarCreated) is offered it again.
        if (id.first != static_cast<std::uint32_t>(handleOf(window)) || triesLeft == 0) {
            continue;
        }
        // A shell that timed out may have taken the icon all the same: then
        // it answers a modification.
        NotifyIconRecord modified = registered_.at(id);
        NotifyIconRecord added = modified;
        // If the modification fails, the add is tried with an untouched copy, because the failed
        // call may have written into modified.
        if (callNotifyIcon(NIM_MODIFY, modified) != FALSE ||
            callNotifyIcon(NIM_ADD, added) != FALSE) {
            taken.push_back(id);
        } else if (--triesLeft > 0) {
            waiting = true;
        }
    }
    if (!waiting) {
        KillTimer(window, RetryTimerId);
    }
    // iconTaken erases from refused_, so it runs only after the loop over refused_ has ended.
    for (const IconId& id : taken) {
        iconTaken(id);
    }
}

// Returns the first icon found that was added and not refused, or nullopt when there is none.
std::optional<NotifyIconRecord> Win32Shell::heldIcon() const {
    for (const auto& [id, record] : registered_) {
        if (!refused_.contains(id)) {
            return record;
        }
    }
    return std::nullopt;
}

void Win32Shell::iconTaken(const IconId& id) {
    refused_.erase(id);
    if (iconHeld) {
        iconHeld();
    }
}

namespace {

std::optional<std::wstring> wideOrNothing(const char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return toWide(text);
}

const char* pointerOf(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

const wchar_t* pointerOf(const std::optional<std::wstring>& text) {
    return text ? text->c_str() : nullptr;
}

}  // namespace

std::intptr_t Win32Shell::execute(std::int32_t owner, const std::string& verb,
                                  const std::string& file, const char* parameters,
                                  const char* directory, std::int32_t showCommand) {
    std::wstring wideVerb = toWide(verb);
    std::wstring wideFile = toWide(file);
    std::optional<std::wstring> wideParameters = wideOrNothing(parameters);
    std::optional<std::wstring> wideDirectory = wideOrNothing(directory);
    // toAnsi yields nothing for text the ANSI code page cannot spell; absent parameters or an
    // absent directory stay absent and need no conversion.
    std::optional<std::string> ansiVerb = toAnsi(wideVerb);
    std::optional<std::string> ansiFile = toAnsi(wideFile);
    std::optional<std::string> ansiParameters =
        wideParameters ? toAnsi(*wideParameters) : std::nullopt;
    std::optional<std::string> ansiDirectory =
        wideDirectory ? toAnsi(*wideDirectory) : std::nullopt;
    // For example, a file named with characters outside the code page leaves ansiFile empty, so
    // the wide call is made.
    bool ansiExact = ansiVerb && ansiFile && (!wideParameters || ansiParameters) &&
                     (!wideDirectory || ansiDirectory);
    HINSTANCE result = nullptr;
    if (ansiExact) {
        result = ::ShellExecuteA(windowFromHandle(owner), ansiVerb->c_str(), ansiFile->c_str(),
                                 pointerOf(ansiParameters), pointerOf(ansiDirectory), showCommand);
    } else {
        // A path the ANSI code page cannot spell would open another file, or
        // none: hand the shell the exact path instead.
        result = ::ShellExecuteW(windowFromHandle(owner), wideVerb.c_str(), wideFile.c_str(),
                                 pointerOf(wideParameters), pointerOf(wideDirectory), showCommand);
    }
    // ShellExecute's result is returned unchanged; by the documented rule, a value above 32 means
    // success.
    return reinterpret_cast<std::intptr_t>(result);
}

std::int32_t Win32Shell::setForegroundWindow(std::int32_t window) {
    return ::SetForegroundWindow(windowFromHandle(window));
}

}  // namespace platform::win32
