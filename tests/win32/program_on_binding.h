// The whole program on the real Win32 binding, as wisplet.exe runs it, for
// the tests that start it.
#pragma once

#include <optional>

#include "app/frm_wisplet.h"
#include "platform/win32/win32_binding.h"

namespace wisplet::win32_testing {

// Ends the program a test started, drops the messages left for its windows
// and closes the binding under it.
inline void endProgram(std::optional<platform::win32::Win32Binding>& binding) {
    if (!frmWisplet.isNothing() && frmWisplet->loaded()) {
        platform::Unload(*frmWisplet);
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    binding.reset();
    frmWisplet.setNothing();
}

}  // namespace wisplet::win32_testing
