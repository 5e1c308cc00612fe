/*
 * A menu item is a control built from its menu spec, with its parent's name as container. It fires
 * onClick when picked from the menu bar or from a popup.
 */
#include "platform/menu_item.h"

#include "platform/form.h"

namespace platform {

namespace {

ControlSpec menuControlSpec(const MenuSpec& spec) {
    return ControlSpec{.name = spec.name,
                       .kind = ControlKind::Menu,
                       .container = spec.parent,
                       .caption = spec.caption};
}

}  // namespace

MenuItem::MenuItem(Form& form, const MenuSpec& spec, MenuItem* parent)
    : Control(form, menuControlSpec(spec), parent), parent_(parent) {}

bool MenuItem::pickable() const {
    // Any disabled ancestor makes the item unpickable, and so does being a separator or having
    // children.
    for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
        if (!item->enabled()) {
            return false;
        }
    }
    return !isSeparator() && items_.empty();
}

void MenuItem::userPick() {
    if (!pickable() || !acceptsUserInput()) {
        return;
    }
    dispatch([&] { raise(onClick); });
}

void MenuItem::userPickFromPopup() {
    if (!pickable() || !form().loaded()) {
        return;
    }
    dispatch([&] { raise(onClick); });
}

}  // namespace platform
