// The Windows API as the binding's files include it. The core's headers that
// name constants after Windows macros (WM_MOUSEMOVE, NIM_ADD, SW_SHOWMAXIMIZED)
// are read first, so that the macros defined afterwards cannot rewrite their
// declarations; the binding itself then uses the macros.
#pragma once

#include "platform/form.h"
#include "platform/shell_functions.h"

#include <windows.h>
