#include "platform/Dialog.h"

#include "platform/Unsupported.h"
#include "platform/qt/HostDialog.h"

#include <QWidget>

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr)
        return; // bound by an earlier exchange
    HWND hWnd = pDX->m_pDlgWnd->m_hWnd->host->Child(static_cast<UINT>(nIDC));
    if (!rControl.Attach(hWnd))
        AfxUnsupported("DDX_Control: no such control, or bound twice");
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    DestroyHost();
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on

BOOL CDialog::CreateHost() {
    const DialogTemplate* tmpl = FindDialogTemplate(m_nIDTemplate);
    if (tmpl == nullptr)
        return FALSE;
    m_bEnded = false;
    m_nEndResult = 0;
    m_pHost = std::make_unique<CHostDialog>(this, *tmpl);
    m_hWnd = m_pHost->Hwnd();
    // As the system does: a size message while the window is made, then the set-up, then
    // the focus on the first control that takes it if the set-up asks for that.
    m_pHost->SendCreationSize();
    if (WindowProc(WM_INITDIALOG, 0, 0)) {
        QWidget* first = m_pHost->nextInFocusChain();
        while (first != m_pHost.get() && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        if (first != m_pHost.get())
            first->setFocus();
    }
    return TRUE;
}

// The window hears that it goes while it still exists; from the destructor on, only the
// dialog's own map is left to hear it.
void CDialog::DestroyHost() {
    if (m_pHost)
        WindowProc(WM_DESTROY, 0, 0);
    m_pHost.reset();
    m_hWnd = nullptr;
}

int CDialog::DoModal() {
    if (!CreateHost())
        return -1;
    if (!m_bEnded)
        m_pHost->exec();
    DestroyHost();
    return m_nEndResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    if (!CreateHost())
        return FALSE;
    if (!m_bEnded)
        m_pHost->show();
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    if (!m_pHost)
        return FALSE;
    DestroyHost();
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nEndResult = nResult;
    m_bEnded = true;
    if (m_pHost)
        m_pHost->End(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::DefWindowProc(message, wParam, lParam);
}
