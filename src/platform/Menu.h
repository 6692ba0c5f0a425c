#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;

// A pop-up menu of plain text commands, shown at a point of the screen.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    // Adds a command; the text is in code page 1251, '&' marks its mnemonic.
    BOOL AppendMenuA(UINT nFlags, UINT nIDNewItem, LPCSTR lpszNewItem);
    // Shows the menu until the user chooses or dismisses it. Only TPM_RETURNCMD is offered:
    // the result is the chosen command's id, or 0.
    UINT TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

private:
    struct Item {
        UINT id;
        std::string text;
    };
    bool m_bCreated = false;
    std::vector<Item> m_items;
};
