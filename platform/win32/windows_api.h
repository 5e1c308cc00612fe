// The Windows API as the binding's files include it. The core's headers that
// name constants after Windows macros (WM_MOUSEMOVE, NIM_ADD, SW_SHOWMAXIMIZED)
// are read first, so that the macros defined afterwards cannot rewrite their
// declarations; the binding itself then uses the macros.
#pragma once

#include "platform/form.h"
#include "platform/shell_functions.h"

#include <windows.h>

#include <cstdint>

namespace platform::win32 {

// Handles and pointers travel through message parameters and window data as
// integers; this is the one place that turns them back.
template <typename Pointer>
Pointer fromParameter(std::intptr_t value) {
    return reinterpret_cast<Pointer>(value);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace platform::win32
