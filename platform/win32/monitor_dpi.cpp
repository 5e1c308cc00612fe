/*
 * Finds a monitor's DPI as it is now by asking shcore's GetDpiForMonitor, looked up once at run
 * time, and falls back to the screen's LOGPIXELSY when the function, the monitor or a usable
 * answer is missing. The window and primary-monitor functions only choose which monitor to ask.
 */
#include "platform/win32/monitor_dpi.h"

namespace platform::win32 {

namespace {

using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

DpiForMonitor dpiForMonitor() {
    // Resolved once per process; the library is never freed here, so the pointer stays valid.
    static const DpiForMonitor found = [] {
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        FARPROC address = shcore != nullptr ? GetProcAddress(shcore, "GetDpiForMonitor") : nullptr;
        return reinterpret_cast<DpiForMonitor>(reinterpret_cast<void (*)()>(address));
    }();
    return found;
}

int systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A zero or negative reading falls back to 96.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

int monitorDpi(HMONITOR monitor) {
    UINT x = 0;
    UINT y = 0;
    constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    if (DpiForMonitor query = dpiForMonitor(); query != nullptr && monitor != nullptr &&
                                               SUCCEEDED(query(monitor, EffectiveDpi, &x, &y)) &&
                                               y > 0) {
        return static_cast<int>(y);
    }
    return systemDpi();
}

int windowDpi(HWND window) {
    return monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
}

int primaryMonitorDpi() {
    return monitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

}  // namespace platform::win32
