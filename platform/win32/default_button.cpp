#include "platform/win32/default_button.h"

#include <commctrl.h>

namespace platform::win32 {

namespace {

constexpr UINT_PTR SubclassId = 2;

LRESULT CALLBACK pushButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR /*data*/);

// A push button of the window that takes part, and whether it is the form's
// default.
bool isPushButton(HWND window, bool* formDefault = nullptr) {
    DWORD_PTR data = 0;
    if (window == nullptr ||
        GetWindowSubclass(window, pushButtonProcedure, SubclassId, &data) == FALSE) {
        return false;
    }
    if (formDefault != nullptr) {
        *formDefault = data != 0;
    }
    return true;
}

// Gives the border to `chosen` (or, with null, to the form's default) and
// takes it from the window's other push buttons.
void showDefaultBorder(HWND parent, HWND chosen) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        bool formDefault = false;
        if (!isPushButton(child, &formDefault)) {
            continue;
        }
        const bool bordered = chosen != nullptr ? child == chosen : formDefault;
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        const DWORD wanted = (style & ~static_cast<DWORD>(BS_TYPEMASK)) |
                             static_cast<DWORD>(bordered ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (wanted != style) {
            SendMessageW(child, BM_SETSTYLE, wanted, TRUE);
        }
    }
}

LRESULT CALLBACK pushButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
        case WM_SETFOCUS:
            showDefaultBorder(GetParent(button), button);
            break;
        case WM_KILLFOCUS:
            // Onto another push button: its own focus moves the border.
            if (auto* next = reinterpret_cast<HWND>(wParam);  // NOLINT(performance-no-int-to-ptr)
                !isPushButton(next) || GetParent(next) != GetParent(button)) {
                showDefaultBorder(GetParent(button), nullptr);
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(button, pushButtonProcedure, SubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

void followFocusWithDefaultBorder(HWND button, bool formDefault) {
    SetWindowSubclass(button, pushButtonProcedure, SubclassId, formDefault ? 1 : 0);
}

}  // namespace platform::win32
