// Qt keys as the forms runtime's key-down event names them: Windows virtual
// key codes, and the shift mask (1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform::qt {

// 0 when the key has no code here.
std::int16_t virtualKeyCode(const QKeyEvent& event);
std::int16_t shiftMask(const QKeyEvent& event);

}  // namespace platform::qt
