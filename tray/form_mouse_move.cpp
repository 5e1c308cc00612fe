// The tray icon's notifications arrive as mouse moves of the main form with
// the mouse message number in X: a left release or double click empties the
// list, a right release opens the tray menu.
#include <cmath>

#include "app/frm_wisplet.h"
#include "platform/runtime.h"
#include "platform/shell_functions.h"

namespace wisplet {

namespace {

constexpr std::int32_t WM_LBUTTONUP = 0x202;
constexpr std::int32_t WM_LBUTTONDBLCLK = 0x203;
constexpr std::int32_t WM_RBUTTONUP = 0x205;

}  // namespace

void FrmWisplet::Form_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                float /*Y*/) {
    double value = X;
    if (scaleMode() != platform::vbPixels) {
        value = X / platform::Screen::TwipsPerPixelX();
    }
    auto message = static_cast<std::int32_t>(std::nearbyint(value));
    switch (message) {
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            ClearRecentDocs();
            break;
        case WM_RBUTTONUP:
            platform::SetForegroundWindow(hWnd());
            PopupMenu(mnuPop, &mnuEmpty);
            break;
        default:
            break;
    }
}

}  // namespace wisplet
