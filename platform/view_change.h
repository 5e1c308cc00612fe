// What changed in a form or control, told to the binding's view so that it can
// show the new state. The state itself is always read back from the core.
#pragma once

namespace platform {

enum class Aspect {
    Text,         // text box text
    Selection,    // text box selection
    Hint,         // text box: a note shown at it, which goes away by itself
    Value,        // scroll bar or option button value
    Enabled,      // enabled flag (for a timer: start or stop it)
    Focus,        // the control that has the focus
    Visible,      // form shown or hidden
    WindowState,  // form normal or minimized
    Position,     // form moved
    Modal,        // form gained or lost a modal child (input blocked or not)
};

}  // namespace platform
