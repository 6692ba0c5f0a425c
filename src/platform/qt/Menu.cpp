#include "platform/Menu.h"

#include "platform/Unsupported.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QMenu>

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu() {
    m_bCreated = true;
    m_items.clear();
    return TRUE;
}

BOOL CMenu::AppendMenuA(UINT nFlags, UINT nIDNewItem, LPCSTR lpszNewItem) {
    if (!m_bCreated || nFlags != MF_STRING)
        AfxUnsupported("AppendMenuA: only text items of a pop-up menu");
    m_items.push_back({nIDNewItem, lpszNewItem});
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) {
    if (!(nFlags & TPM_RETURNCMD))
        AfxUnsupported("TrackPopupMenu: only TPM_RETURNCMD");
    QMenu menu(pWnd && pWnd->m_hWnd ? pWnd->m_hWnd->widget.data() : nullptr);
    for (const Item& item : m_items)
        menu.addAction(FromAnsi(item.text.c_str()))->setData(item.id);
    const QAction* chosen = menu.exec(QPoint(x, y));
    return chosen ? chosen->data().toUInt() : 0;
}
