/*
 * Walks the source's items in order, adding one action per item and recording the pair, so the
 * caller can wire picks and later updates.
 */
#include "platform/qt/menu_actions.h"

#include <QAction>
#include <QFont>
#include <QMenu>

#include "platform/menu_item.h"

namespace platform::qt {

std::vector<MenuAction> addMenuActions(QMenu& menu, const MenuItem& source,
                                       const MenuItem* defaultItem) {
    std::vector<MenuAction> added;
    for (MenuItem* item : source.items()) {
        if (item->isSeparator()) {
            added.push_back({item, menu.addSeparator()});
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item->caption()));
        action->setObjectName(QString::fromStdString(item->name()));
        action->setEnabled(item->enabled());
        // Compared by pointer; with no default given, nothing is bold.
        if (item == defaultItem) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        added.push_back({item, action});
    }
    return added;
}

}  // namespace platform::qt
