// Enter and Esc answer the form's default and cancel buttons; Tab follows the
// layout's Tab order; arrows move the choice within an option group.
#include "platform/win32/win32_form_view.h"

#include <algorithm>

#include "platform/utf8_text.h"

namespace platform::win32 {

namespace {

bool takesFocus(const Control& control) {
    switch (control.kind()) {
        case ControlKind::CommandButton:
        case ControlKind::TextBox:
        case ControlKind::OptionButton:
            return control.enabled() && control.spec().tabIndex >= 0;
        default:
            return false;
    }
}

}  // namespace

std::vector<Control*> Win32FormView::tabStops() const {
    std::vector<Control*> stops;
    for (const auto& control : form_.controls()) {
        if (!takesFocus(*control) || windowOf(*control) == nullptr) {
            continue;
        }
        // A group of options is one stop: the option that is set, else the first.
        if (auto* option = dynamic_cast<OptionButton*>(control.get())) {
            auto group = form_.optionGroup(option->container());
            auto set = std::find_if(group.begin(), group.end(),
                                    [](const OptionButton* member) { return member->value(); });
            OptionButton* stop = set != group.end() ? *set : group.front();
            if (stop != option) {
                continue;
            }
        }
        stops.push_back(control.get());
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
        return a->spec().tabIndex < b->spec().tabIndex;
    });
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
    auto* option = dynamic_cast<OptionButton*>(controlOfWindow(GetFocus()));
    if (option == nullptr) {
        return false;
    }
    std::vector<OptionButton*> group;
    for (OptionButton* member : form_.optionGroup(option->container())) {
        if (member == option || (takesFocus(*member) && windowOf(*member) != nullptr)) {
            group.push_back(member);
        }
    }
    std::stable_sort(group.begin(), group.end(), [](const Control* a, const Control* b) {
        return a->spec().tabIndex < b->spec().tabIndex;
    });
    auto count = static_cast<std::ptrdiff_t>(group.size());
    std::ptrdiff_t index = std::find(group.begin(), group.end(), option) - group.begin();
    std::ptrdiff_t next = (index + (backwards ? count - 1 : 1)) % count;
    OptionButton* chosen = group[static_cast<std::size_t>(next)];
    if (chosen != option) {
        SetFocus(windowOf(*chosen));
        chosen->userClick();
    }
    return true;
}

bool Win32FormView::handleDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    switch (message.wParam) {
        case VK_RETURN:
            return form_.userDialogKey(13);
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
