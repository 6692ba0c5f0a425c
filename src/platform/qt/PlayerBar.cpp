/*
 * Ties a dialog to a panel of playback controls along its bottom. Create has to come first: it
 * builds the panel as a child of the dialog's host, hides it and hands it over as the bottom bar.
 * From then on the setters turn 1251 text into Qt strings for the panel, and the getters read its
 * sliders. What the user does goes the other way, as a WM_COMMAND to the dialog. Before Create the
 * setters do nothing and the getters give 0.
 */
#include "platform/PlayerBar.h"

#include "platform/Dialog.h"
#include "platform/Unsupported.h"
#include "platform/Wnd.h"
#include "platform/qt/HostDialog.h"
#include "platform/qt/PlayerPanel.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QToolButton>

CPlayerBar::~CPlayerBar() = default; // the panel dies with the dialog's window

BOOL CPlayerBar::Create(CWnd* pDialog, const Commands& commands) {
    // A second call keeps the first panel and its commands and still succeeds; the new commands
    // are ignored.
    if (m_pPanel != nullptr)
        return TRUE;
    if (pDialog == nullptr || pDialog->m_hWnd == nullptr ||
        pDialog->m_hWnd->kind != WndKind::Dialog)
        AfxUnsupported("CPlayerBar::Create: only below a dialog");
    CHostDialog* host = pDialog->m_hWnd->host;
    m_pDialog = pDialog;
    // The command goes straight into the owner's WindowProc as a button click, so the dialog has
    // handled it by the time the slider's or button's signal returns. Slider moves arrive as
    // BN_CLICKED too.
    m_pPanel = new CPlayerPanel(host, commands, [host](UINT nID) {
        host->Owner()->WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), BN_CLICKED), 0);
    });
    m_pPanel->hide();
    host->SetBottomBar(m_pPanel);
    return TRUE;
}

void CPlayerBar::Show(BOOL bShow) {
    if (m_pDialog != nullptr && m_pDialog->m_hWnd != nullptr)
        m_pDialog->m_hWnd->host->ShowBottomBar(bShow);
}

BOOL CPlayerBar::IsVisible() const {
    // isHidden looks at the panel's own flag, so a panel that was shown counts as visible even
    // while the dialog itself is off the screen.
    return m_pPanel != nullptr && !m_pPanel->isHidden();
}

void CPlayerBar::SetButtonText(UINT nID, LPCSTR lpszName, LPCSTR lpszTip) {
    if (m_pPanel == nullptr)
        return;
    if (QToolButton* button = m_pPanel->Button(nID)) {
        button->setAccessibleName(FromAnsi(lpszName));
        button->setToolTip(FromAnsi(lpszTip));
    }
}

void CPlayerBar::SetState(BOOL bPlaying, LPCSTR lpszState) {
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetPlaying(bPlaying);
    m_pPanel->SetState(FromAnsi(lpszState));
}

void CPlayerBar::SetSpeed(int nSpeed, int nSpeeds, LPCSTR lpszText) {
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetSpeed(nSpeed, nSpeeds, FromAnsi(lpszText));
}

int CPlayerBar::GetSpeed() const {
    return m_pPanel != nullptr ? m_pPanel->Speed() : 0;
}

void CPlayerBar::SetPosition(int nPos, int nMax, LPCSTR lpszText) {
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetPosition(nPos, nMax, FromAnsi(lpszText));
}

int CPlayerBar::GetPosition() const {
    return m_pPanel != nullptr ? m_pPanel->Position() : 0;
}

void CPlayerBar::SetNarration(LPCSTR lpszText) {
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetNarration(FromAnsi(lpszText));
}

void CPlayerBar::SetListing(const std::vector<std::string>& lines, int nLit) {
    if (m_pPanel == nullptr)
        return;
    QStringList list;
    for (const std::string& line : lines)
        list.push_back(FromAnsi(line.c_str()));
    m_pPanel->SetListing(list, nLit);
}
