// What a screen reader is told of a form's controls on Windows. The minutes
// box and the spinner have no caption of their own: each is named by a label
// made right before it, since Windows reads an edit's or a scroll bar's name
// from the label above it in the stacking order; the label has no size, as
// the option's caption around them shows the words. What no label can say
// (the spinner's arrows, a link's role and address, the picture, a frame named
// by its heading) is annotated on the windows through the system's property
// service.
#pragma once

#include "platform/win32/windows_api.h"

#include <vector>

namespace platform::win32 {

// Makes the naming label of a control that needs one, to be created (and
// stacked) right before the control's own window; null when it needs none.
HWND createNameLabel(HWND form, const Control& control, const RECT& rect, HINSTANCE instance);

// Annotates a control's window with what its layout says beyond its caption.
void annotateControl(HWND child, const Control& control);

// Takes the annotations off the windows before they are destroyed.
void clearAnnotations(const std::vector<HWND>& children);

}  // namespace platform::win32
