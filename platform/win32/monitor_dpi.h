// The DPI of a monitor as it is now. With per-monitor awareness the system
// DPI stays what it was at sign-in, so after the display's scaling changes
// only the monitor's own DPI is right.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// GetDpiForMonitor where the system has it (Windows 8.1 on), else the
// system's DPI, which older systems have for every monitor.
int monitorDpi(HMONITOR monitor);
// The DPI of the monitor that holds most of the window, or the primary one.
int windowDpi(HWND window);
// The DPI of the primary monitor, where windows are centred.
int primaryMonitorDpi();

}  // namespace platform::win32
