#include "platform/win32/win32_form_view.h"
#include "platform/win32/accessible_names.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win32/monitor_dpi.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_binding.h"
#include "platform/win32/win32_shell.h"

namespace platform::win32 {

namespace {

DWORD formStyle(const FormLayout& layout) {
    // A fixed single border: a caption, no sizing frame.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPSIBLINGS;
    if (layout.controlBox) {
        style |= WS_SYSMENU;
        style |= layout.minButton ? WS_MINIMIZEBOX : 0;
        style |= layout.maxButton ? WS_MAXIMIZEBOX : 0;
    }
    return style;
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

}  // namespace

Win32FormView::Win32FormView(Win32Binding& platform, Form& form)
    : platform_(platform),
      form_(form),
      twips_(platform.screen().twipsPerPixelX),
      controlWindows_(form.controls().size(), nullptr) {
    const FormLayout& layout = form.layout();
    dpi_ = primaryMonitorDpi();
    dialogFont_ = createDialogFont(dpi_);

    menuBar_ = createMenuBar();
    RECT frame = outerRect(dpi_, formStyle(layout));
    // A real top-level window (never message-only), so that the shell's
    // broadcasts and other programs' messages reach it while it is hidden.
    CreateWindowExW(0, MAKEINTATOM(platform_.windowClass()), toWide(layout.caption).c_str(),
                    formStyle(layout), 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                    nullptr, menuBar_, platform_.instance(), this);
    if (window_ == nullptr) {
        throw std::runtime_error("cannot create the window of " + form.name());
    }
    // A program run as administrator must still hear a restarted Explorer,
    // which runs with less rights.
    ChangeWindowMessageFilterEx(window_, platform_.taskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
    showWindowIcons();
    createControlWindows();
    for (const auto& control : form.controls()) {
        if (auto* timer = dynamic_cast<Timer*>(control.get())) {
            showTimer(*timer);
        }
    }
}

Win32FormView::~Win32FormView() {
    if (window_ != nullptr) {
        // Messages from here on go to the default procedure, not to this view.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        clearAnnotations(controlWindows_);
        DestroyWindow(window_);  // its children, timers, menu bar and tooltip go with it
    }
    if (dialogFont_ != nullptr) {
        DeleteObject(dialogFont_);
    }
    for (HFONT font : ownedFonts_) {
        DeleteObject(font);
    }
    for (HICON icon : ownedIcons_) {
        DestroyIcon(icon);
    }
}

std::int32_t Win32FormView::windowHandle() const {
    return handleOf(window_);
}

std::int32_t Win32FormView::iconHandle() const {
    // What the program hands the notification area: the icon at the small
    // size of the current scaling, drawn for that size rather than scaled.
    HICON icon =
        platform_.icon(form_.layout().icon) != nullptr ? platform_.smallProgramIcon() : nullptr;
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(icon));
}

FrameExtent Win32FormView::frameExtent() const {
    RECT outer{};
    RECT client{};
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    // The width a widening for labels added counts with the frame.
    int widened = (client.right - client.left) - twips_.toPixels(form_.layout().clientWidth);
    return FrameExtent{
        twips_.fromPixels((outer.right - outer.left) - (client.right - client.left) + widened),
        twips_.fromPixels((outer.bottom - outer.top) - (client.bottom - client.top))};
}

void Win32FormView::formChanged(Aspect aspect) {
    switch (aspect) {
        case Aspect::Visible:
            showVisible();
            break;
        case Aspect::WindowState:
            // A hidden window takes its state when it is shown again.
            if (form_.visible() && form_.windowState() == WindowState::Minimized) {
                postWindowSync();
            } else if (form_.visible()) {
                ShowWindow(window_, SW_RESTORE);
            }
            break;
        case Aspect::Position:
            SetWindowPos(window_, nullptr, twips_.toPixels(form_.left()),
                         twips_.toPixels(form_.top()), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case Aspect::Focus:
            focusActiveControl();
            break;
        case Aspect::Modal:
            // A modal window blocks its owner's input until it unloads.
            EnableWindow(window_, form_.modalChild() == nullptr ? TRUE : FALSE);
            break;
        default:
            break;
    }
}

void Win32FormView::showVisible() {
    if (!form_.visible()) {
        ShowWindow(window_, SW_HIDE);
        return;
    }
    if (Form* owner = form_.owner(); owner != nullptr && owner->view() != nullptr) {
        // Owned: it stays in front of its owner and shares its taskbar entry.
        SetWindowLongPtrW(window_, GWLP_HWNDPARENT,
                          static_cast<LONG_PTR>(owner->view()->windowHandle()));
    }
    if (form_.windowState() == WindowState::Minimized) {
        postWindowSync();
        return;
    }
    layOutAtMonitorDpi();
    ShowWindow(window_, SW_SHOWNORMAL);
    focusActiveControl();
}

// Minimized means gone to the tray: the form's resize handling hides a
// minimized form within the same event. So a minimized window is put on the
// screen only once the event is over and the form still wants it shown
// minimized; until then nothing is mapped, no taskbar button appears and no
// minimize animation plays.
void Win32FormView::postWindowSync() {
    if (!syncPosted_) {
        syncPosted_ = PostMessageW(window_, SyncWindowMessage, 0, 0) != FALSE;
    }
}

void Win32FormView::syncWindow() {
    syncPosted_ = false;
    bool shown = IsWindowVisible(window_) != FALSE;
    bool iconic = IsIconic(window_) != FALSE;
    if (!form_.visible()) {
        if (shown) {
            ShowWindow(window_, SW_HIDE);
        }
    } else if (form_.windowState() == WindowState::Minimized) {
        if (!shown || !iconic) {
            ShowWindow(window_, shown ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
        }
    } else if (!shown || iconic) {
        ShowWindow(window_, shown ? SW_RESTORE : SW_SHOWNORMAL);
    }
}

void Win32FormView::focusActiveControl() {
    if (!form_.visible()) {
        return;
    }
    Control* active = form_.activeControl();
    if (active == nullptr) {
        std::vector<Control*> stops = tabStops();
        active = stops.empty() ? nullptr : stops.front();
    }
    if (HWND child = active != nullptr ? windowOf(*active) : nullptr; child != nullptr) {
        SetFocus(child);
    }
}

void Win32FormView::controlChanged(Control& control, Aspect aspect) {
    HWND child = windowOf(control);
    switch (aspect) {
        case Aspect::Text:
            if (auto* box = dynamic_cast<TextBox*>(&control)) {
                showText(*box);
            }
            break;
        case Aspect::Selection:
            if (auto* box = dynamic_cast<TextBox*>(&control)) {
                showSelection(*box);
            }
            break;
        case Aspect::Hint:
            if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
                showHint(*box);
            }
            break;
        case Aspect::Value:
            if (const auto* bar = dynamic_cast<const VScrollBar*>(&control)) {
                showScrollValue(*bar);
            } else if (const auto* option = dynamic_cast<const OptionButton*>(&control)) {
                SendMessageW(child, BM_SETCHECK, option->value() ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            break;
        case Aspect::Enabled:
            if (const auto* timer = dynamic_cast<const Timer*>(&control)) {
                showTimer(*timer);
            } else if (const auto* item = dynamic_cast<const MenuItem*>(&control)) {
                showMenuEnabled(*item);
            } else if (child != nullptr) {
                EnableWindow(child, control.enabled() ? TRUE : FALSE);
            }
            break;
        default:
            break;
    }
}

void Win32FormView::showText(TextBox& box) {
    HWND edit = windowOf(box);
    std::wstring wanted = toWide(box.text());
    // The user's own edit is already on the screen: leave its caret alone.
    if (windowText(edit) == wanted) {
        return;
    }
    showingCoreText_ = true;
    SetWindowTextW(edit, wanted.c_str());
    showingCoreText_ = false;
    showSelection(box);
}

void Win32FormView::showSelection(TextBox& box) {
    HWND edit = windowOf(box);
    std::wstring text = windowText(edit);
    int start = utf16Offset(text, box.selStart());
    int end = utf16Offset(text, box.selStart() + box.selLength());
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// A balloon tip pointing at the edit; it goes away by itself or at the next
// key typed there.
void Win32FormView::showHint(const TextBox& box) {
    const std::wstring title = toWide(box.hintTitle());
    const std::wstring text = toWide(box.hintText());
    EDITBALLOONTIP tip{};
    tip.cbStruct = sizeof(tip);
    tip.pszTitle = title.c_str();
    tip.pszText = text.c_str();
    tip.ttiIcon = TTI_INFO;
    SendMessageW(windowOf(box), EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

void Win32FormView::showScrollValue(const VScrollBar& bar) {
    // The native bar counts downwards from its top; the core's minimum is
    // the value at the top, whichever of minimum and maximum is larger.
    int low = std::min(bar.min(), bar.max());
    int high = std::max(bar.min(), bar.max());
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = low;
    info.nMax = high;
    info.nPage = 0;
    info.nPos = low + std::abs(bar.value() - bar.min());
    SetScrollInfo(windowOf(bar), SB_CTL, &info, TRUE);
}

void Win32FormView::showTimer(const Timer& timer) {
    auto id = static_cast<UINT_PTR>(ControlIdBase + indexOf(timer));
    if (timer.enabled() && timer.interval() > 0) {
        // Setting an existing timer again restarts its interval.
        SetTimer(window_, id, static_cast<UINT>(timer.interval()), nullptr);
    } else {
        KillTimer(window_, id);
    }
}

int Win32FormView::indexOf(const Control& control) const {
    const auto& controls = form_.controls();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index].get() == &control) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

Control* Win32FormView::controlAt(int index) const {
    const auto& controls = form_.controls();
    if (index < 0 || index >= static_cast<int>(controls.size())) {
        return nullptr;
    }
    return controls[static_cast<std::size_t>(index)].get();
}

Control* Win32FormView::controlOfWindow(HWND child) const {
    if (child == nullptr) {
        return nullptr;
    }
    auto found = std::find(controlWindows_.begin(), controlWindows_.end(), child);
    if (found == controlWindows_.end()) {
        return nullptr;
    }
    return controlAt(static_cast<int>(found - controlWindows_.begin()));
}

HWND Win32FormView::windowOf(const Control& control) const {
    int index = indexOf(control);
    return index < 0 ? nullptr : controlWindows_[static_cast<std::size_t>(index)];
}

}  // namespace platform::win32
