#pragma once

#include "platform/WinTypes.h"

class CWnd;

// The tips a dialog's controls show while the pointer rests on them.
class CToolTipCtrl {
public:
    BOOL Create(CWnd* pParentWnd);
    // The control's tip, in code page 1251.
    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText);

private:
    CWnd* m_pParent = nullptr;
};
