// A label grown to its caption may need more room than the layout gave it,
// where the system's font runs wider than the one the layout was made for:
// the window then widens, rather than let the caption run under the control
// beside it or out of its frame.
#include "platform/win32/win32_form_view.h"

#include <algorithm>

namespace platform::win32 {

namespace {

constexpr int Gap = 2;          // pixels kept between a caption and what follows it
constexpr int FrameBorder = 4;  // a frame's border and inner margin

bool isFrame(HWND child) {
    return (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

RECT rectIn(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool sameRows(const RECT& one, const RECT& other) {
    return one.top < other.bottom && other.top < one.bottom;
}

}  // namespace

// Where the label's caption must end: before the next control on its rows,
// within the frame that holds it and within the window.
int Win32FormView::roomRightOf(HWND label, const RECT& rect) const {
    RECT client{};
    GetClientRect(window_, &client);
    int limit = client.right - Gap;
    for (HWND other : controlWindows_) {
        if (other == nullptr || other == label) {
            continue;
        }
        RECT place = rectIn(window_, other);
        if (isFrame(other) && place.left <= rect.left && rect.left < place.right &&
            sameRows(place, rect)) {
            limit = std::min(limit, static_cast<int>(place.right) - FrameBorder);
        } else if (!isFrame(other) && place.left >= rect.left && sameRows(place, rect)) {
            limit = std::min(limit, static_cast<int>(place.left) - Gap);
        }
    }
    return limit;
}

// Opens a column of the given width at x: what lies right of it moves right,
// frames across it widen, and so does the window.
void Win32FormView::openColumn(int x, int width) {
    for (HWND child : controlWindows_) {
        if (child == nullptr) {
            continue;
        }
        RECT place = rectIn(window_, child);
        if (place.left >= x) {
            SetWindowPos(child, nullptr, place.left + width, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (place.right > x && isFrame(child)) {
            SetWindowPos(child, nullptr, 0, 0, place.right - place.left + width,
                         place.bottom - place.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    RECT outer{};
    GetWindowRect(window_, &outer);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + width, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::widenForLabels() {
    // Each opening settles one label; a few rounds settle them all.
    for (std::size_t round = 0; round < controlWindows_.size(); ++round) {
        bool opened = false;
        for (const auto& control : form_.controls()) {
            const auto* label = dynamic_cast<const Label*>(control.get());
            HWND child = label != nullptr ? windowOf(*label) : nullptr;
            if (child == nullptr) {
                continue;
            }
            RECT rect = rectIn(window_, child);
            int limit = roomRightOf(child, rect);
            if (rect.right > limit) {
                openColumn(limit, static_cast<int>(rect.right) - limit);
                opened = true;
            }
        }
        if (!opened) {
            return;
        }
    }
}

}  // namespace platform::win32
