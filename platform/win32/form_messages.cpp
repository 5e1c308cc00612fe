// What the form's window procedure does with each message.
#include "platform/win32/win32_form_view.h"

#include <windowsx.h>

#include <cstdlib>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_binding.h"

namespace platform::win32 {

bool Win32FormView::isRealPointerMove(LPARAM lParam) const {
    const DWORD position = GetMessagePos();
    POINT pointer{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(window_, &pointer);
    return pointer.x == GET_X_LPARAM(lParam) && pointer.y == GET_Y_LPARAM(lParam);
}

// Every branch that reports to the core returns at once: the report may have
// unloaded the form and destroyed this view.
LRESULT Win32FormView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            return onCommand(wParam, lParam);
        case WM_VSCROLL:
            onVerticalScroll(wParam, lParam);
            return 0;
        case WM_TIMER:
            if (wParam == Win32Shell::RetryTimerId) {
                platform_.shell().retryRefusedIcons(window_);
                return 0;
            }
            if (auto* timer =
                    dynamic_cast<Timer*>(controlAt(static_cast<int>(wParam) - ControlIdBase))) {
                timer->userTick();
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            // Real moves and the tray icon's callbacks alike: the callback
            // message is 0x200 and carries the mouse message where x would be.
            // A real move's position is where the pointer was when the message
            // was made; the shell's callback carries a notification code instead.
            if (isRealPointerMove(lParam)) {
                form_.userPointerMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            } else {
                form_.trayCallback(message, wParam, lParam);
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            return onControlColour(wParam, lParam);
        case WM_SETCURSOR:
            if (onSetCursor(wParam, lParam)) {
                return TRUE;
            }
            break;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0U) == SC_MINIMIZE) {
                form_.userMinimize();
                return 0;
            }
            break;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED && form_.visible() &&
                form_.windowState() != WindowState::Minimized) {
                // Minimized from outside (another program, the shell's
                // minimize-all): the same as the minimize box. Should the
                // form refuse it, the sync puts the window back.
                postWindowSync();
                form_.userMinimize();
                return 0;
            }
            break;
        case WM_DPICHANGED:
            onDpiChanged(LOWORD(wParam), *fromParameter<const RECT*>(lParam));
            return 0;
        case SyncWindowMessage:
            syncWindow();
            return 0;
        case WM_CLOSE:
            // The close box; or another program closing the hidden main
            // window, which must end the program as the close box would.
            if (form_.visible()) {
                form_.userClose();
            } else {
                form_.systemUnload(vbFormControlMenu);
            }
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam != FALSE) {
                form_.systemUnload(vbAppWindows);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                lastFocus_ = controlOfWindow(focus) != nullptr ? focus : lastFocus_;
            }
            break;
        case WM_SETFOCUS:
            if (lastFocus_ != nullptr && IsWindow(lastFocus_) != FALSE) {
                SetFocus(lastFocus_);
                return 0;
            }
            break;
        default:
            if (message == platform_.taskbarCreatedMessage() && message != 0) {
                // Explorer restarted: its new notification area is empty.
                platform_.shell().registerIconsAgain(window_);
                return 0;
            }
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT Win32FormView::onCommand(WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    auto* from = fromParameter<HWND>(lParam);
    if (from == nullptr) {
        if (code != 0) {
            return 0;  // no accelerators
        }
        auto* item = dynamic_cast<MenuItem*>(controlAt(id - PopupIdBase));
        if (id >= PopupIdBase && item != nullptr) {
            item->userPickFromPopup();
            return 0;
        }
        item = dynamic_cast<MenuItem*>(controlAt(id - MenuBarIdBase));
        if (id >= MenuBarIdBase && id < PopupIdBase && item != nullptr) {
            item->userPick();
        }
        return 0;
    }
    Control* control = controlOfWindow(from);
    if (auto* button = dynamic_cast<CommandButton*>(control); button && code == BN_CLICKED) {
        button->userClick();
    } else if (auto* option = dynamic_cast<OptionButton*>(control); option && code == BN_CLICKED) {
        option->userClick();
    } else if (auto* label = dynamic_cast<Label*>(control); label && code == STN_CLICKED) {
        label->userClick();
    } else if (auto* box = dynamic_cast<TextBox*>(control); box && code == EN_CHANGE) {
        if (!showingCoreText_) {
            reportEdit(*box, from);
        }
    }
    return 0;
}

void Win32FormView::reportEdit(TextBox& box, HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    box.userEdited(toUtf8(text), characterOffset(text, static_cast<int>(caret)));
}

void Win32FormView::onVerticalScroll(WPARAM wParam, LPARAM lParam) {
    auto* bar = dynamic_cast<VScrollBar*>(controlOfWindow(fromParameter<HWND>(lParam)));
    if (bar == nullptr) {
        return;
    }
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
        case SB_PAGEUP:  // one step, as a click on the arrow
            bar->userArrow(VScrollBar::Arrow::Top);
            break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            bar->userArrow(VScrollBar::Arrow::Bottom);
            break;
        case SB_THUMBPOSITION:
        case SB_ENDSCROLL:
            showScrollValue(*bar);  // a dragged thumb goes back to the core's value
            break;
        default:
            break;
    }
}

LRESULT Win32FormView::onControlColour(WPARAM wParam, LPARAM lParam) {
    const Control* control = controlOfWindow(fromParameter<HWND>(lParam));
    if (control == nullptr || !control->spec().foreColor) {
        return DefWindowProcW(window_, WM_CTLCOLORSTATIC, wParam, lParam);
    }
    auto* context = fromParameter<HDC>(static_cast<std::intptr_t>(wParam));
    const Rgb& colour = *control->spec().foreColor;
    SetTextColor(context, RGB(colour.red, colour.green, colour.blue));
    SetBkMode(context, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

bool Win32FormView::onSetCursor(WPARAM wParam, LPARAM lParam) {
    const Control* control =
        controlOfWindow(fromParameter<HWND>(static_cast<std::intptr_t>(wParam)));
    if (control == nullptr || !control->spec().mousePointer || LOWORD(lParam) != HTCLIENT) {
        return false;
    }
    HCURSOR pointer = platform_.cursor(control->spec().mousePointer->resource);
    if (pointer == nullptr) {
        return false;
    }
    SetCursor(pointer);
    return true;
}

}  // namespace platform::win32
