/*
 * Gives a control its tooltip by handing the text to Qt, which shows it unaided; AddTool fails
 * until Create has been given a parent.
 */
#include "platform/ToolTipCtrl.h"

#include "platform/Wnd.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QWidget>

BOOL CToolTipCtrl::Create(CWnd* pParentWnd) {
    m_pParent = pParentWnd;
    return pParentWnd != nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText) {
    if (m_pParent == nullptr || pWnd == nullptr || pWnd->m_hWnd == nullptr ||
        pWnd->m_hWnd->widget.isNull())
        return FALSE;
    pWnd->m_hWnd->widget->setToolTip(FromAnsi(lpszText));
    return TRUE;
}
