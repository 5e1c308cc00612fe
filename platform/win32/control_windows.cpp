// The child windows of a form's controls, made from the layout data.
#include "platform/win32/win32_form_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "platform/win32/accessible_names.h"
#include "platform/win32/default_button.h"
#include "platform/win32/stacking_order.h"
#include "platform/win32/text_box_edit.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_binding.h"

namespace platform::win32 {

namespace {

// Window class and styles for one control kind; a null class name means the kind gets no window.
struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// Finds the first option button, in form order, that shares this control's container, and answers
// whether it is this control. It is used only for option buttons: with options A and B in one
// frame, A opens the group and B does not.
bool firstOfGroup(const Control& control) {
    for (const auto& other : control.form().controls()) {
        if (other->kind() == ControlKind::OptionButton &&
            other->container() == control.container()) {
            return other.get() == &control;
        }
    }
    return true;
}

WindowKind windowKindOf(const Control& control) {
    const ControlSpec& spec = control.spec();
    switch (control.kind()) {
        case ControlKind::CommandButton:
            // The layout's default button gets the default push-button style, which draws its
            // heavier border.
            return {L"BUTTON",
                    static_cast<DWORD>(WS_TABSTOP |
                                       (spec.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)),
                    0};
        case ControlKind::TextBox:
            // A single-line edit whose text scrolls sideways past the box's width instead of
            // stopping there.
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
        case ControlKind::VScrollBar:
            return {L"SCROLLBAR", SBS_VERT, 0};
        case ControlKind::OptionButton:
            // Not an automatic radio button: the core decides which is set.
            // The options of a container are one group, which the first
            // opens; every other control is a group of its own.
            return {L"BUTTON",
                    static_cast<DWORD>(BS_RADIOBUTTON | BS_MULTILINE |
                                       (firstOfGroup(control) ? WS_GROUP | WS_TABSTOP : 0)),
                    0};
        case ControlKind::Frame:
            return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Label:
            return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOTIFY, 0};
        case ControlKind::PictureBox:
            return {L"STATIC", static_cast<DWORD>(SS_ICON | (spec.border ? WS_BORDER : 0)), 0};
        // Timers and menus get no child window; the null class name makes createControlWindow
        // return null.
        case ControlKind::Timer:
        case ControlKind::Menu:
            break;
    }
    return {nullptr, 0, 0};
}

// Where a control lies in its form's client area, in twips.
RECT twipsRect(const Control& control) {
    // A control's left and top are relative to its container, so each enclosing container's offset
    // is added. For example, a box at 120,240 inside a frame at 600,300 lies at 720,540 in the
    // client area.
    RECT rect{control.spec().left, control.spec().top, 0, 0};
    for (const Control* container = control.container(); container != nullptr;
         container = container->container()) {
        rect.left += container->spec().left;
        rect.top += container->spec().top;
    }
    rect.right = rect.left + control.spec().width;
    rect.bottom = rect.top + control.spec().height;
    return rect;
}

}  // namespace

RECT Win32FormView::pixelRect(const Control& control) const {
    RECT rect = twipsRect(control);
    // Each edge is converted on its own, so two controls that share an edge in twips share it in
    // pixels too.
    return RECT{twips_.toPixels(rect.left), twips_.toPixels(rect.top), twips_.toPixels(rect.right),
                twips_.toPixels(rect.bottom)};
}

void Win32FormView::createControlWindows() {
    // Each window goes to the bottom as it is made, so the first made is on
    // top: containers come after their contents and so lie below them.
    for (Control* control : stackingOrder(form_)) {
        // The label is sent to the bottom before its control is, so it lies directly above the
        // control in the stacking order, where Windows looks for an edit's or scroll bar's name.
        if (HWND label =
                createNameLabel(window_, *control, pixelRect(*control), platform_.instance())) {
            SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        HWND child = createControlWindow(*control);
        // A kind with no window, or a window that could not be made, is skipped without disturbing
        // the order of the rest.
        if (child != nullptr) {
            SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    widenForLabels();
}

HWND Win32FormView::createControlWindow(Control& control) {
    WindowKind kind = windowKindOf(control);
    if (kind.className == nullptr) {
        return nullptr;
    }
    const ControlSpec& spec = control.spec();
    // Clipping siblings keeps overlapping windows, such as a frame and the controls drawn on it,
    // from painting over each other.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    // Every control that is not an option opens a group of its own; options get the group style
    // only from windowKindOf, so the options after the first one join its group.
    if (control.kind() != ControlKind::OptionButton) {
        style |= WS_GROUP;
    }
    if (!control.enabled()) {
        style |= WS_DISABLED;
    }
    // A static icon control takes its window text as an icon name, so a picture gets no caption
    // text.
    std::wstring text = control.kind() == ControlKind::PictureBox ? L"" : toWide(spec.caption);
    // A text box shows its current text, which setText may already have changed away from the
    // layout's caption.
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
        text = toWide(box->text());
    }
    RECT rect = pixelRect(control);
    // The index gives both the child's control id, offset by ControlIdBase, and its slot in
    // controlWindows_.
    int index = indexOf(control);
    HWND child =
        CreateWindowExW(kind.extendedStyle, kind.className, text.c_str(), style, rect.left,
                        rect.top, rect.right - rect.left, rect.bottom - rect.top, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdBase + index)),
                        platform_.instance(), nullptr);
    if (child == nullptr) {
        return nullptr;
    }
    // A window is recorded only when it was made; controlWindows_ must already hold a slot for
    // every index.
    controlWindows_[static_cast<std::size_t>(index)] = child;
    // FALSE asks for no immediate redraw; the font is used when the window next paints. It must be
    // set before sizeToCaption, which measures with the window's font.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(spec)), FALSE);

    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        // Only a positive maximum is passed on; 0 leaves the edit's own limit, as cutToLength
        // treats 0 as no limit.
        if (box->maxLength() > 0) {
            SendMessageW(child, EM_LIMITTEXT, static_cast<WPARAM>(box->maxLength()), 0);
        }
        // Subclassing lets the edit report typing, keys and selection to the core's text box.
        subclassTextBoxEdit(child, *box);
    } else if (const auto* bar = dynamic_cast<const VScrollBar*>(&control)) {
        showScrollValue(*bar);
    } else if (const auto* option = dynamic_cast<const OptionButton*>(&control)) {
        SendMessageW(child, BM_SETCHECK, option->value() ? BST_CHECKED : BST_UNCHECKED, 0);
    } else if (const auto* picture = dynamic_cast<const PictureBox*>(&control)) {
        // The icon is set only when the binding has one for the picture, and what shows is always
        // the program's icon at 32 pixels scaled to the screen; at 144 dpi, MulDiv(32, 144, 96)
        // gives 48.
        if (platform_.icon(picture->picture()) != nullptr) {
            SendMessageW(child, STM_SETICON,
                         reinterpret_cast<WPARAM>(programIconAt(MulDiv(32, dpi_, 96))), 0);
        }
    } else if (const auto* label = dynamic_cast<const Label*>(&control)) {
        sizeToCaption(*label);
    } else if (control.kind() == ControlKind::CommandButton) {
        followFocusWithDefaultBorder(child, spec.isDefault);
    }
    if (!spec.toolTip.empty()) {
        addToolTip(child, spec.toolTip);
    }
    // Annotations come last, once the window exists with its final text and parts.
    annotateControl(child, control);
    return child;
}

HFONT Win32FormView::fontFor(const ControlSpec& spec) {
    // A control with no font of its own uses the shared dialog font.
    if (!spec.font) {
        return dialogFont_;
    }
    const FontSpec& font = *spec.font;
    // MS Sans Serif is a bitmap font: its TrueType twin has the same metrics
    // and draws sharp, with ClearType, at every scaling.
    std::wstring face = font.name == "MS Sans Serif" ? L"Microsoft Sans Serif" : toWide(font.name);
    // A negative height asks for a character height in pixels: points × dpi / 72. For example, 8
    // points at 96 dpi gives 10.67, rounded to 11, and is passed as -11.
    HFONT created = CreateFontW(-static_cast<int>(std::lround(font.points * dpi_ / 72.0)), 0, 0, 0,
                                font.weight, FALSE, font.underline ? TRUE : FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    // If the font cannot be made, the dialog font is used instead.
    if (created == nullptr) {
        return dialogFont_;
    }
    // Every call with a font spec makes a new font, even for a spec seen before; the view keeps
    // each one in ownedFonts_.
    ownedFonts_.push_back(created);
    return created;
}

// A label sized to its caption takes the caption's size; any other label keeps
// its layout size but grows to show its one line whole where the system's font
// runs wider than the one the layout was made for.
void Win32FormView::sizeToCaption(const Label& label) {
    HWND child = windowOf(label);
    std::wstring caption = toWide(label.caption());
    HDC context = GetDC(child);
    // The window's own font is used for measuring, so the result matches what the label draws.
    auto* font = fromParameter<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(context, font);
    RECT extent{0, 0, 0, 0};
    // DT_CALCRECT only measures the single line into extent; nothing is drawn.
    DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    // The previous font is put back before the context is released.
    SelectObject(context, previous);
    ReleaseDC(child, context);
    int width = extent.right - extent.left;
    int height = extent.bottom - extent.top;
    // A label that is not auto-sized keeps its layout height and only grows in width; for example,
    // a 100-pixel layout with a 112-pixel caption becomes 112 wide.
    if (!label.spec().autoSize) {
        RECT layout = pixelRect(label);
        width = std::max(width, static_cast<int>(layout.right - layout.left));
        height = layout.bottom - layout.top;
    }
    // SWP_NOMOVE keeps the top-left corner, so a label only grows to the right and down.
    SetWindowPos(child, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::addToolTip(HWND child, const std::string& text) {
    // One tooltip window serves the whole form; it is made when the first control with a tooltip
    // needs it.
    if (toolTip_ == nullptr) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                   platform_.instance(), nullptr);
    }
    std::wstring wide = toWide(text);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // With TTF_IDISHWND, uId is the child window itself, and TTF_SUBCLASS lets the tooltip watch
    // that window's mouse messages without forwarding from the form.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    tool.lpszText = wide.data();
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace platform::win32
