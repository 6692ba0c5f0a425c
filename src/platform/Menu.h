#pragma once

#include "platform/WinTypes.h"

#include <memory>

class CWnd;

// A pop-up menu of text commands, separators and submenus, shown at a point of the screen;
// or a window's menu bar, whose items are submenus.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    // Lends the menu of the handle to this wrapper, which owns it until Detach gives it back.
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    UINT GetMenuItemCount() const;
    // Removes an item, by its place (MF_BYPOSITION) alone; a submenu it held stays its owner's.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // Adds an item: with MF_STRING a command (MF_GRAYED shows it and does not let it be
    // chosen, MF_CHECKED shows it with a check mark), with MF_SEPARATOR a line, with MF_POPUP the
    // submenu whose handle nIDNewItem holds (GetSafeHmenu of a CMenu that lives as long as this
    // one). The text is in code page 1251, '&' marks its mnemonic, and a tab parts the command from
    // the key shown beside it.
    BOOL AppendMenuA(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    // Shows the menu until the user chooses or dismisses it. Only TPM_RETURNCMD is offered:
    // the result is the chosen command's id, or 0.
    UINT TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

    HMENU GetSafeHmenu() const { return m_hMenu.get(); }

private:
    std::unique_ptr<MenuRecord> m_hMenu;
};
