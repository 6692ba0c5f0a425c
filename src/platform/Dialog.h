#pragma once

#include "platform/Wnd.h"

#include <memory>

class CHostDialog;

// The context of a data exchange; the program only binds controls with it.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds rControl to the dialog's control nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A dialog built from a template in the program's resources, run modally or created
// modeless.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window, runs it until EndDialog, destroys it; returns EndDialog's result,
    // or -1 when the window cannot be made.
    virtual int DoModal();
    // Creates the window and shows it without a loop of its own.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL DestroyWindow();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();

    // The result EndDialog gave, for a modeless dialog too.
    int GetEndResult() const { return m_nEndResult; }
    bool HasEnded() const { return m_bEnded; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL CreateHost();
    void DestroyHost();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::unique_ptr<CHostDialog> m_pHost;
    int m_nEndResult = 0;
    bool m_bEnded = false;
};
