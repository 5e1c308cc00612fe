// The one window procedure of the form windows: it finds the form's view
// through the window's creation parameters and hands it every message.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

LRESULT CALLBACK formWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::win32
