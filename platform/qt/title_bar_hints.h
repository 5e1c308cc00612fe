// What a form's title bar offers, told to an X11 window manager through the
// Motif hints that they all read. Qt's own hints always allow resizing, which
// a window manager such as openbox takes as leave to offer maximizing.
#pragma once

class QWidget;

namespace platform {
struct FormLayout;
}

namespace platform::qt {

// A form with a control box: a title bar with the system menu, the close box
// and the buttons its layout turns on; never resizing. A form without one: a
// title bar that allows moving and nothing else, so no buttons where the
// window manager honours the hints (openbox keeps its close and iconify
// buttons on every title bar whatever a window asks). Nothing on other
// platforms than X11. Creates the native window if need be.
void setTitleBarHints(QWidget& window, const FormLayout& layout);

}  // namespace platform::qt
