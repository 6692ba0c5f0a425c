#include "facts/TreeWalks.h"
#include "window/FactsText.h"
#include "window/MainDlg.h"

// The tree's facts window, and the walks: played as steps with steps on, else listed there.

namespace {

// What the facts window shows of each list; Copy takes them whole.
constexpr std::size_t kShownKeys = 1000;

} // namespace

void CMainDlg::UpdateFacts() {
    if (m_factsWnd.IsWindowVisible())
        m_factsWnd.SetText(
            FactsText(m_tree, GetDlgItemInt(IDC_KEY, nullptr, FALSE), kShownKeys).c_str());
}

void CMainDlg::OnViewFacts() {
    const BOOL bShow = !m_factsWnd.IsWindowVisible();
    m_factsWnd.ShowWindow(bShow);
    UpdateFacts();
}

void CMainDlg::Walk(int nWalk) {
    const auto walk = static_cast<facts::Walk>(nWalk);
    if (!m_bShowSteps) {
        m_factsWnd.ShowWindow(TRUE);
        UpdateFacts();
        return;
    }
    BeginCommand(TRUE);
    std::vector<std::uint32_t> keys;
    for (const facts::Visit& visit : facts::WalkNodes(m_tree.m_pRoot, walk))
        keys.push_back(visit.pNode->m_nKey);
    PlaySteps(steps::WalkSteps(std::move(keys), walk));
}

void CMainDlg::OnWalkInOrder() {
    Walk(static_cast<int>(facts::Walk::InOrder));
}

void CMainDlg::OnWalkPreOrder() {
    Walk(static_cast<int>(facts::Walk::PreOrder));
}

void CMainDlg::OnWalkPostOrder() {
    Walk(static_cast<int>(facts::Walk::PostOrder));
}

void CMainDlg::OnWalkLevels() {
    Walk(static_cast<int>(facts::Walk::Levels));
}
