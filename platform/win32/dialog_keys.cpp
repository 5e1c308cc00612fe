// Enter clicks the focused button, else the default one, and Esc the cancel
// button; Tab follows the layout's Tab order; arrows move the choice within
// an option group.
#include "platform/win32/win32_form_view.h"

#include <algorithm>
#include <vector>

#include "platform/utf8_text.h"

namespace platform::win32 {

std::vector<Control*> Win32FormView::tabStops() const {
    // The runtime's order, an option group counting once, of the controls
    // that have a window here.
    std::vector<Control*> stops = form_.tabStops();
    std::erase_if(stops, [this](const Control* stop) { return windowOf(*stop) == nullptr; });
    return stops;
}

void Win32FormView::moveFocus(bool backwards) {
    std::vector<Control*> stops = tabStops();
    if (stops.empty()) {
        return;
    }
    Control* current = controlOfWindow(GetFocus());
    auto at = std::find(stops.begin(), stops.end(), current);
    std::ptrdiff_t index = at == stops.end() ? -1 : at - stops.begin();
    auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = backwards ? (index <= 0 ? count - 1 : index - 1) : (index + 1) % count;
    Control* target = stops[static_cast<std::size_t>(next)];
    HWND child = windowOf(*target);
    SetFocus(child);
    // Tabbing into a text box selects its text, as the dialog manager does.
    if (auto* box = dynamic_cast<TextBox*>(target)) {
        SendMessageW(child, EM_SETSEL, 0, -1);
        box->userSelected(0, static_cast<int>(characterCount(box->text())));
    }
}

// An arrow key on an option moves the choice to the option before or after
// it in its group, in Tab order and round, as a click on it would.
bool Win32FormView::moveInOptionGroup(bool backwards) {
    Control* focused = controlOfWindow(GetFocus());
    if (focused == nullptr || !form_.userArrowKey(*focused, backwards ? -1 : 1)) {
        return false;
    }
    if (Control* chosen = form_.activeControl();
        chosen != nullptr && windowOf(*chosen) != nullptr) {
        SetFocus(windowOf(*chosen));
    }
    return true;
}

bool Win32FormView::handleDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    switch (message.wParam) {
        case VK_RETURN:
            return form_.userDialogKey(13, controlOfWindow(GetFocus()));
        case VK_ESCAPE:
            return form_.userDialogKey(27);
        case VK_TAB:
            moveFocus(GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_LEFT:
        case VK_UP:
            return moveInOptionGroup(true);
        case VK_RIGHT:
        case VK_DOWN:
            return moveInOptionGroup(false);
        default:
            return false;
    }
}

}  // namespace platform::win32
