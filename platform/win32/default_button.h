// The default button's border follows the focus among a window's push
// buttons, as the dialog manager draws it: the focused push button shows it
// (Enter clicks that one), and when the focus leaves the push buttons it goes
// back to the form's default button.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Makes the push button take part; `formDefault` marks the form's default.
void followFocusWithDefaultBorder(HWND button, bool formDefault);

}  // namespace platform::win32
