/*
 * Keeps a menu as a MenuRecord, a list of items that needs no widget, and builds a QMenu from it
 * only while the menu is on the screen. The create calls or Attach supply the record, AppendMenuA
 * and DeleteMenu change it, and TrackPopupMenu has AddMenuItems turn it into Qt actions and
 * returns the chosen ID.
 */
#include "platform/Menu.h"

#include "platform/Unsupported.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QActionGroup>
#include <QMenu>

void AddMenuItems(QMenu& menu, const MenuRecord& record) {
    QActionGroup* radios = nullptr; // the group of the radio items in a row, if any
    for (const MenuRecord::Item& item : record.items) {
        // Any other item, a separator included, ends the row, so radio items on either side of it
        // exclude each other only within their own group.
        if (!(item.nFlags & MFT_RADIOCHECK))
            radios = nullptr;
        if (item.nFlags & MF_SEPARATOR) {
            menu.addSeparator();
        } else if (item.nFlags & MF_POPUP) {
            QMenu* sub = menu.addMenu(FromAnsi(item.text.c_str()));
            AddMenuItems(*sub, *item.hSubMenu);
            // A submenu without items is disabled even when it is not grayed.
            sub->setEnabled(!(item.nFlags & MF_GRAYED) && !item.hSubMenu->items.empty());
        } else {
            QAction* action = menu.addAction(FromAnsi(item.text.c_str()));
            // TrackPopupMenu reads the ID back from here.
            action->setData(item.nID);
            action->setEnabled(!(item.nFlags & MF_GRAYED));
            if (item.nFlags & MFT_RADIOCHECK) {
                if (radios == nullptr)
                    radios = new QActionGroup(&menu);
                radios->addAction(action);
            }
            // An unchecked radio item is made checkable too, while a plain item becomes so only
            // when checked.
            if (item.nFlags & (MF_CHECKED | MFT_RADIOCHECK)) {
                action->setCheckable(true);
                action->setChecked(item.nFlags & MF_CHECKED);
            }
        }
    }
}

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu() {
    m_hMenu = std::make_unique<MenuRecord>();
    return TRUE;
}

BOOL CMenu::CreateMenu() {
    m_hMenu = std::make_unique<MenuRecord>();
    m_hMenu->bBar = true;
    return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu) {
    // On FALSE nothing is taken over: the caller still owns hMenu, and the record already held
    // stays.
    if (m_hMenu || hMenu == nullptr)
        return FALSE;
    m_hMenu.reset(hMenu);
    return TRUE;
}

HMENU CMenu::Detach() {
    // Ownership passes to the caller, and this object is left without a menu.
    return m_hMenu.release();
}

UINT CMenu::GetMenuItemCount() const {
    return m_hMenu ? static_cast<UINT>(m_hMenu->items.size()) : 0;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    if (nFlags != MF_BYPOSITION)
        AfxUnsupported("DeleteMenu: only MF_BYPOSITION");
    if (!m_hMenu || nPosition >= m_hMenu->items.size())
        return FALSE;
    m_hMenu->items.erase(m_hMenu->items.begin() + nPosition);
    return TRUE;
}

BOOL CMenu::AppendMenuA(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    if (!m_hMenu ||
        (nFlags & ~(MF_GRAYED | MF_CHECKED | MFT_RADIOCHECK | MF_POPUP | MF_SEPARATOR)) != 0)
        AfxUnsupported("AppendMenuA: only text, separator and submenu items of a pop-up menu");
    MenuRecord::Item item{nFlags, 0, lpszNewItem ? lpszNewItem : "", nullptr};
    // For a submenu the ID parameter carries its handle, so nID stays 0.
    if (nFlags & MF_POPUP)
        item.hSubMenu = reinterpret_cast<HMENU>(nIDNewItem);
    else
        item.nID = static_cast<UINT>(nIDNewItem);
    m_hMenu->items.push_back(std::move(item));
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
    if (!(nFlags & TPM_RETURNCMD))
        AfxUnsupported("TrackPopupMenu: only TPM_RETURNCMD");
    QMenu menu(pWnd && pWnd->m_hWnd ? pWnd->m_hWnd->widget.data() : nullptr);
    AddMenuItems(menu, *m_hMenu);
    const QAction* chosen = menu.exec(QPoint(x, y));
    // 0 means that the menu was closed without a choice, so an item with ID 0 could not be told
    // from that.
    return chosen ? chosen->data().toUInt() : 0;
}
