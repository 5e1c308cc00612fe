#include "platform/win32/tray_balloon.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/notify_icon_fields.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {

namespace {

// Copies as much of the text as the field holds, always ending it.
template <std::size_t Size>
void putText(wchar_t (&field)[Size], const std::wstring& text) {  // NOLINT(*-avoid-c-arrays)
    const std::size_t length = std::min(text.size(), Size - 1);
    std::wmemcpy(field, text.c_str(), length);
    field[length] = L'\0';
}

// Runs the program's messages for a while, as its event loop would.
void keepRunningFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < milliseconds; elapsed = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace

bool TrayBalloon::handOver(DWORD message, const NotifyIconRecord& icon,
                           const Balloon& balloon) const {
    const NotifyIconFields fields = readNotifyIconFields(icon);
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = windowFromHandle(fields.hWnd);
    data.uID = fields.uID;
    data.uFlags = NIF_INFO;
    if (message == NIM_ADD) {
        // The icon as the program registered it, back for the balloon.
        data.uFlags |= fields.uFlags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
        data.uCallbackMessage = fields.uCallbackMessage;
        data.hIcon = fromParameter<HICON>(fields.hIcon);
        putText(data.szTip, toWide(fields.tip));
    }
    putText(data.szInfoTitle, L"Wisplet");
    putText(data.szInfo, toWide(balloon.text));
    data.dwInfoFlags = static_cast<DWORD>(balloon.kind) | NIIF_RESPECT_QUIET_TIME;
    if (observer) {
        observer(message, data);
    }
    return Shell_NotifyIconW(message, &data) != FALSE;
}

void TrayBalloon::show(const std::string& text, Kind kind, bool ending) {
    const Balloon balloon{text, kind};
    if (const auto icon = shell_.heldIcon()) {
        handOver(NIM_MODIFY, *icon, balloon);
        return;
    }
    const auto removed = shell_.removedIcon();
    if (ending && removed) {
        const NotifyIconFields fields = readNotifyIconFields(*removed);
        if (IsWindow(windowFromHandle(fields.hWnd)) == FALSE) {
            return;
        }
        // The failure came after the icon went (the settings are written at
        // the very end): the icon comes back with the balloon, stays while it
        // can be read, and goes again. Not while Windows signs out.
        if (GetSystemMetrics(SM_SHUTTINGDOWN) == 0 && handOver(NIM_ADD, *removed, balloon)) {
            keepRunningFor(EndLingerMs);
            NOTIFYICONDATAW gone{};
            gone.cbSize = sizeof(gone);
            gone.hWnd = windowFromHandle(fields.hWnd);
            gone.uID = fields.uID;
            Shell_NotifyIconW(NIM_DELETE, &gone);
        }
        return;
    }
    if (!ending) {
        waiting_ = balloon;
    }
}

void TrayBalloon::iconHeld() {
    if (auto balloon = std::exchange(waiting_, std::nullopt)) {
        if (const auto icon = shell_.heldIcon()) {
            handOver(NIM_MODIFY, *icon, *balloon);
        }
    }
}

}  // namespace platform::win32
