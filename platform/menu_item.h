// Menu item: caption ("&" marks the access key, "-" alone is a separator),
// enabled flag (a disabled item is greyed and cannot be picked), click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class MenuItem : public Control {
  public:
    MenuItem(Form& form, const MenuSpec& spec, MenuItem* parent);

    [[nodiscard]] const std::string& caption() const { return spec().caption; }
    [[nodiscard]] bool isSeparator() const { return spec().caption == "-"; }
    [[nodiscard]] MenuItem* parent() const { return parent_; }
    [[nodiscard]] const std::vector<MenuItem*>& items() const { return items_; }
    void addItem(MenuItem* item) { items_.push_back(item); }

    std::function<void()> onClick;

    // Picked from the form's menu bar: refused while a modal window blocks it.
    void userPick();
    // Picked from a popup menu that the program opened.
    void userPickFromPopup();

  private:
    [[nodiscard]] bool pickable() const;

    MenuItem* parent_;
    std::vector<MenuItem*> items_;
};

}  // namespace platform
