/*
 * Maps a Qt key event to the forms runtime's key-down codes. Letters and digits keep their ASCII
 * capitals, the keypad's digits and F1 to F24 are offset, and other keys go through a table
 * searched in order. shiftMask packs the modifiers into one small bit mask.
 */
#include "platform/qt/virtual_keys.h"

#include <QKeyEvent>
#include <array>

namespace platform::qt {

namespace {

struct KeyCode {
    int qtKey;
    std::int16_t virtualKey;
};

// Shifted and unshifted characters of one physical key share a code, as ; and : share 186; Backtab
// is Tab's 9 with Shift held.
constexpr auto NamedKeys = std::to_array<KeyCode>({
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},        {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},         {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},           {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},        {Qt::Key_Delete, 46},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},        {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},       {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},   {Qt::Key_QuoteDbl, 222},
});

}  // namespace

std::int16_t virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Letters and digits: their capital ASCII code; the keypad's digits
        // have their own codes (96 to 105).
        if (event.modifiers().testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 &&
            key <= Qt::Key_9) {
            // Keypad 7 gives 96 + 7 = 103.
            return static_cast<std::int16_t>(96 + (key - Qt::Key_0));
        }
        // Qt's codes for A to Z and 0 to 9 equal their ASCII values, so Key_A is returned as 65
        // whether or not Shift is held.
        return static_cast<std::int16_t>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F1 is 112, F12 is 123, F24 is 135.
        return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
    }
    for (const KeyCode& named : NamedKeys) {
        if (named.qtKey == key) {
            return named.virtualKey;
        }
    }
    return 0;
}

std::int16_t shiftMask(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    std::int16_t mask = 0;
    // Modifiers add up: Ctrl with Alt gives 2 + 4 = 6.
    mask |= modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0;
    mask |= modifiers.testFlag(Qt::ControlModifier) ? 2 : 0;
    mask |= modifiers.testFlag(Qt::AltModifier) ? 4 : 0;
    return mask;
}

}  // namespace platform::qt
