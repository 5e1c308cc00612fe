// What a binding puts on the screen for one loaded form. The view shows the
// state held by the core (it reads it back after each notice) and reports what
// the user does through the core's user* entry points; it decides nothing.
#pragma once

#include <cstdint>

#include "platform/view_change.h"

namespace platform {

class Control;
class MenuItem;

// Twips that the border, title bar and menu bar add around the client area.
struct FrameExtent {
    int width = 0;
    int height = 0;
};

class FormView {
  public:
    virtual ~FormView() = default;

    [[nodiscard]] virtual std::int32_t windowHandle() const = 0;
    [[nodiscard]] virtual std::int32_t iconHandle() const = 0;
    [[nodiscard]] virtual FrameExtent frameExtent() const = 0;

    virtual void formChanged(Aspect aspect) = 0;
    virtual void controlChanged(Control& control, Aspect aspect) = 0;
    // Opens the menu's items at the pointer, with the given item in bold.
    virtual void popupMenu(MenuItem& menu, MenuItem* defaultItem) = 0;
};

}  // namespace platform
