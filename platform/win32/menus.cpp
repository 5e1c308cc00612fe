// The form's menu bar, and the popup menu the program opens at the pointer.
#include "platform/win32/win32_form_view.h"

#include "platform/win32/wide_text.h"

namespace platform::win32 {

HMENU Win32FormView::createMenuBar() {
    std::vector<MenuItem*> bar = form_.menuBar();
    if (bar.empty()) {
        return nullptr;
    }
    HMENU menu = CreateMenu();
    for (MenuItem* item : bar) {
        appendMenuItem(menu, *item, MenuBarIdBase, true);
    }
    return menu;
}

void Win32FormView::appendMenuItem(HMENU menu, MenuItem& item, int idBase, bool remember) {
    UINT state = item.enabled() ? MF_ENABLED : MF_GRAYED;
    std::wstring caption = toWide(item.caption());
    if (item.isSeparator()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.items().empty()) {
        HMENU submenu = CreatePopupMenu();
        for (MenuItem* child : item.items()) {
            appendMenuItem(submenu, *child, idBase, remember);
        }
        AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
        AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(idBase + indexOf(item)),
                    caption.c_str());
    }
    if (remember) {
        menuPlaces_[&item] = MenuPlace{menu, static_cast<UINT>(GetMenuItemCount(menu) - 1)};
    }
}

void Win32FormView::showMenuEnabled(const MenuItem& item) {
    auto place = menuPlaces_.find(&item);
    if (place == menuPlaces_.end()) {
        return;
    }
    EnableMenuItem(place->second.menu, place->second.position,
                   MF_BYPOSITION | (item.enabled() ? MF_ENABLED : MF_GRAYED));
    if (place->second.menu == menuBar_) {
        DrawMenuBar(window_);
    }
}

void Win32FormView::popupMenu(MenuItem& menu, MenuItem* defaultItem) {
    // Built from the core's items as they are now, so greyed items show greyed.
    HMENU popup = CreatePopupMenu();
    for (MenuItem* item : menu.items()) {
        appendMenuItem(popup, *item, PopupIdBase, false);
    }
    if (defaultItem != nullptr) {
        SetMenuDefaultItem(popup, static_cast<UINT>(PopupIdBase + indexOf(*defaultItem)), FALSE);
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    // The pick arrives later as a posted WM_COMMAND; this view may be gone by
    // the time the menu closes, so only the local handle is used afterwards.
    HWND owner = window_;
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, pointer.x, pointer.y, 0, owner, nullptr);
    // A tray menu closes properly only if its owner gets a message next.
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(popup);
}

}  // namespace platform::win32
