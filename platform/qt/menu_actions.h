// The one way the Qt binding shows a menu of the core, wherever it appears:
// in a form's menu bar, as the popup the program opens, and as the menu a
// StatusNotifier host draws. Each item becomes an action named as the item,
// with its caption ("&" marks the access key), greyed when disabled; "-" is a
// separator; the default item is bold where the menu is drawn by Qt.
#pragma once

#include <vector>

class QAction;
class QMenu;

namespace platform {
class MenuItem;
}

namespace platform::qt {

struct MenuAction {
    MenuItem* item;
    QAction* action;  // a separator's too
};

// Adds the items of `source` to `menu`, in order. What a pick does is left to
// the caller: a pick from the menu bar is refused behind a modal window, and
// the tray host's menu may outlive the form it was built from.
std::vector<MenuAction> addMenuActions(QMenu& menu, const MenuItem& source,
                                       const MenuItem* defaultItem = nullptr);

}  // namespace platform::qt
