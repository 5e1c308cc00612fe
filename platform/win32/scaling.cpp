// The form's window at the scaling of its screen. Fonts and sizes follow the
// DPI; with per-monitor awareness, a window moved to a screen of another
// scaling is told so and is laid out again at the new DPI, sharp, rather
// than stretched as a bitmap by the system.
#include "platform/win32/win32_form_view.h"

#include "platform/win32/monitor_dpi.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32_binding.h"

namespace platform::win32 {

namespace {

using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// AdjustWindowRectExForDpi where the system has it (Windows 10 1607 on);
// older systems have one DPI for every screen.
AdjustForDpi adjustForDpi() {
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi");
    return reinterpret_cast<AdjustForDpi>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

// The forms runtime's default font, which the layouts were made to fit, in
// its TrueType form: the metrics of MS Sans Serif, drawn with ClearType.
HFONT Win32FormView::createDialogFont(int dpi) {
    return CreateFontW(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Microsoft Sans Serif");
}

RECT Win32FormView::outerRect(int dpi, DWORD style) const {
    const FormLayout& layout = form_.layout();
    RECT frame{0, 0, twips_.toPixels(layout.clientWidth), twips_.toPixels(layout.clientHeight)};
    BOOL menu = menuBar_ != nullptr ? TRUE : FALSE;
    if (AdjustForDpi adjust = adjustForDpi(); adjust != nullptr) {
        adjust(&frame, style, menu, 0, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, style, menu, 0);
    }
    return frame;
}

// The program's icon drawn for the size, not scaled from another; the view
// owns it.
HICON Win32FormView::programIconAt(int size) {
    auto* icon =
        static_cast<HICON>(LoadImageW(platform_.instance(), MAKEINTRESOURCEW(WISPLET_ICON_ID),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon != nullptr) {
        ownedIcons_.push_back(icon);
    }
    return icon;
}

// The title bar's and the taskbar's icons at the window's DPI.
void Win32FormView::showWindowIcons() {
    if (platform_.icon(form_.layout().icon) == nullptr) {
        return;
    }
    SendMessageW(window_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(programIconAt(MulDiv(32, dpi_, 96))));
    SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(programIconAt(MulDiv(16, dpi_, 96))));
}

// Windows tells a window of a DPI change only when it moves to another
// screen or the scaling changes while it is shown; each show checks the
// monitor it comes up on.
void Win32FormView::layOutAtMonitorDpi() {
    const int dpi = windowDpi(window_);
    if (dpi == dpi_) {
        return;
    }
    RECT place{};
    GetWindowRect(window_, &place);
    onDpiChanged(dpi, place);
}

void Win32FormView::onDpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    twips_ = Twips(1440.0 / dpi);
    HFONT oldDialogFont = dialogFont_;
    std::vector<HFONT> oldFonts;
    oldFonts.swap(ownedFonts_);
    dialogFont_ = createDialogFont(dpi);

    RECT outer = outerRect(dpi, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)));
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the title and menu bars are not drawn at the new DPI (systems
    // without per-monitor frames), the client area comes out otherwise:
    // size the window by what it really has.
    RECT client{};
    GetClientRect(window_, &client);
    int extraWidth = twips_.toPixels(form_.layout().clientWidth) - client.right;
    int extraHeight = twips_.toPixels(form_.layout().clientHeight) - client.bottom;
    if (extraWidth != 0 || extraHeight != 0) {
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + extraWidth,
                     outer.bottom - outer.top + extraHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const auto& control : form_.controls()) {
        HWND child = windowOf(*control);
        if (child == nullptr) {
            continue;
        }
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control->spec())), FALSE);
        RECT place = pixelRect(*control);
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (const auto* label = dynamic_cast<const Label*>(control.get())) {
            sizeToCaption(*label);
        }
    }
    widenForLabels();
    std::vector<HICON> oldIcons;
    oldIcons.swap(ownedIcons_);
    showWindowIcons();
    for (const auto& control : form_.controls()) {
        if (const auto* picture = dynamic_cast<const PictureBox*>(control.get());
            picture != nullptr && platform_.icon(picture->picture()) != nullptr) {
            SendMessageW(windowOf(*picture), STM_SETICON,
                         reinterpret_cast<WPARAM>(programIconAt(MulDiv(32, dpi, 96))), 0);
        }
    }
    InvalidateRect(window_, nullptr, TRUE);
    DeleteObject(oldDialogFont);
    for (HFONT font : oldFonts) {
        DeleteObject(font);
    }
    for (HICON icon : oldIcons) {
        DestroyIcon(icon);
    }
}

}  // namespace platform::win32
