/*
 * Subclasses a text box's edit window so that each key goes through the core's TextBox first:
 * key-down and character messages carry whatever code it returns, or stop when it returns 0.
 */
#include "platform/win32/text_box_edit.h"

#include <commctrl.h>

#include <cstdint>

#include "platform/text_box.h"

namespace platform::win32 {

namespace {

constexpr UINT_PTR SubclassId = 1;

// Bit set for the core: Shift 1, Ctrl 2, Alt 4; a negative GetKeyState means the key is down, so
// Ctrl+Shift gives 3.
std::int16_t shiftState() {
    std::int16_t shift = 0;
    shift |= GetKeyState(VK_SHIFT) < 0 ? 1 : 0;
    shift |= GetKeyState(VK_CONTROL) < 0 ? 2 : 0;
    shift |= GetKeyState(VK_MENU) < 0 ? 4 : 0;
    return shift;
}

LRESULT CALLBACK textBoxEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR data) {
    auto* box = fromParameter<TextBox*>(static_cast<std::intptr_t>(data));
    switch (message) {
        case WM_KEYDOWN: {
            std::int16_t code = box->userKeyDown(static_cast<std::int16_t>(wParam), shiftState());
            // 0 swallows the key-down; any other code replaces the virtual key the edit acts on.
            if (code == 0) {
                return 0;
            }
            wParam = static_cast<WPARAM>(static_cast<std::uint16_t>(code));
            break;
        }
        case WM_CHAR: {
            std::int16_t code = box->userKeyPress(static_cast<std::int16_t>(wParam));
            if (code == 0) {
                return 0;  // refused: the edit never sees the character
            }
            wParam = static_cast<WPARAM>(static_cast<std::uint16_t>(code));
            break;
        }
        // The subclass is taken off while the window is being destroyed, before it is gone.
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, textBoxEditProcedure, SubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void subclassTextBoxEdit(HWND edit, TextBox& box) {
    // The box's address rides along as the subclass data and is dereferenced on every key, so the
    // box must stay alive as long as the edit window.
    SetWindowSubclass(edit, textBoxEditProcedure, SubclassId, reinterpret_cast<DWORD_PTR>(&box));
}

}  // namespace platform::win32
