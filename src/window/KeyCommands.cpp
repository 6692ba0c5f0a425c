#include "files/KeyReading.h"
#include "layout/KeyOrder.h"
#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "tree/TreeSnapshot.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <optional>
#include <string>

// The commands on the typed key. Text that is not a number reads as key 0, an ordinary key.

// With steps on, each command's steps are found in the tree before it.

void CMainDlg::OnAdd() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    // A tree of more keys than a tree file is read with could be kept but not opened again.
    if (m_tree.m_nKeys >= kMaxKeysRead) {
        BeginCommand();
        MessageBoxA(AfxFormatText(AfxTranslate("Files", "В дереве уже %1 ключей: больше не "
                                                        "добавить, иначе его файл не откроется."),
                                  {std::to_string(kMaxKeysRead)})
                        .c_str(),
                    nullptr, MB_OK | MB_ICONWARNING);
        return;
    }
    BeginCommand(TRUE);
    steps::CommandSteps commandSteps;
    if (m_bShowSteps)
        commandSteps = steps::SearchSteps(steps::Command::Add, m_tree.m_pRoot, nKey);
    // The step's text is its format and its key, kept without a copy.
    CStepText what(AfxTranslate("Undo", "добавление %1"), nKey);
    if (!m_bShowSteps && (m_layout == Layout::Compact || m_tree.KeepCounts())) {
        AddKeptAtItsNode(nKey, std::move(what));
    } else {
        Undoable(std::move(what), [&] {
            m_tree.Insert(nKey)->m_pInfo->nMark = MARK_HIGHLIGHT;
            Redraw(50, 20);
        });
    }
    BringLitIntoView();
    PlaySteps(std::move(commandSteps));
}

namespace {

// A node as a step to undo keeps it.
TreeSnapshot::Node Kept(const CTreeNode* pNode) {
    return {pNode->m_nKey, pNode->m_nCount, pNode->m_pInfo->nMark};
}

// Where pNode stands in the walk's order from nFrom on, or the order's size.
std::size_t PlaceIn(const WalkOrder& order, const CTreeNode* pNode, std::size_t nFrom) {
    const auto it = std::find_if(order.begin() + static_cast<std::ptrdiff_t>(nFrom), order.end(),
                                 [pNode](const EnteredNode& e) { return e.pNode == pNode; });
    return static_cast<std::size_t>(it - order.begin());
}

} // namespace

void CMainDlg::AddKeptAtItsNode(std::uint32_t nKey, CStepText what) {
    const StateChange::Around before{m_tree.m_nMaxDepth, m_bLit, m_nLitKey};
    // The node as it was, when the key is there already: not past either end of the tree.
    std::optional<TreeSnapshot::Node> was;
    const CSearchTree::EndNode least = m_tree.KnownEnd(false), greatest = m_tree.KnownEnd(true);
    const bool bPastAnEnd =
        least.pNode != nullptr && (nKey < least.pNode->m_nKey || nKey > greatest.pNode->m_nKey);
    if (!bPastAnEnd)
        if (const CTreeNode* pOld = m_tree.Locate(false, m_tree.m_pRoot, nKey))
            was = Kept(pOld);
    m_tree.m_pParent = nullptr;
    CTreeNode* pNode = m_tree.Insert(nKey);
    pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
    m_onlyLit = OnlyLit{true, nKey};
    Redraw(50, 20);
    const TreeSnapshot::Node now = Kept(pNode);
    // A count already at its largest, unmarked, is no change.
    if (was == now && before.nMaxDepth == m_tree.m_nMaxDepth)
        return;
    m_strAnnounced.clear();
    // The compact walk has just entered the tree's nodes in pre-order; in key order the
    // counts tell the node's place in it.
    const auto nAt = m_layout == Layout::KeyOrder
                         ? layout::PreOrderPlace(m_tree, nKey)
                         : static_cast<std::uint32_t>(PlaceIn(m_walkOrder, pNode, 0));
    m_history.Add(std::move(what), StateChange::AtOneNode(nAt, was ? &*was : nullptr, now, before,
                                                          {m_tree.m_nMaxDepth, m_bLit, m_nLitKey}));
    UpdateFacts();
}

void CMainDlg::OnFind() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    BeginCommand(TRUE);
    steps::CommandSteps commandSteps;
    if (m_bShowSteps)
        commandSteps = steps::SearchSteps(steps::Command::Find, m_tree.m_pRoot, nKey);
    CTreeNode* pNode = m_tree.Locate(false, m_tree.m_pRoot, nKey);
    if (pNode != nullptr) {
        // Lit, a node leaves the path; the history hears of it, as no step keeps it.
        if (pNode->m_pInfo->nMark == MARK_PATH) {
            std::uint32_t nIndex = 0, nFound = 0;
            if (m_tree.KeepsCounts())
                nFound = layout::PreOrderPlace(m_tree, nKey);
            else
                WalkPreOrder(m_tree.m_pRoot, [&](const CTreeNode* p) {
                    if (p == pNode)
                        nFound = nIndex;
                    ++nIndex;
                });
            m_history.AmendMark(nFound, MARK_PATH);
        }
        pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
        m_onlyLit = OnlyLit{true, nKey};
        Redraw(50, 20);
        BringLitIntoView();
    }
    UpdateFacts();
    PlaySteps(std::move(commandSteps));
}

// Only a key that left the tree changes the picture; a lowered count shows nowhere.
void CMainDlg::OnDelete() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    BeginCommand(TRUE);
    steps::CommandSteps commandSteps;
    if (m_bShowSteps)
        commandSteps = steps::SearchSteps(steps::Command::Delete, m_tree.m_pRoot, nKey);
    CStepText what(AfxTranslate("Undo", "удаление %1"), nKey);
    if (m_bShowSteps || !DeleteKeptAtItsNodes(nKey, what))
        Undoable(std::move(what), [&] {
            m_tree.m_pParent = nullptr;
            if (m_tree.Remove(m_tree.Locate(false, m_tree.m_pRoot, nKey)) == 2)
                Redraw(50, 20);
        });
    PlaySteps(std::move(commandSteps));
}

BOOL CMainDlg::DeleteKeptAtItsNodes(std::uint32_t nKey, CStepText& what) {
    // The places in pre-order come from the counts in key order, else from the last walk.
    const bool bCounted = m_layout == Layout::KeyOrder && m_tree.KeepCounts();
    if (!bCounted && m_nOrderShape != m_tree.m_nShape)
        return FALSE;
    m_tree.m_pParent = nullptr;
    CTreeNode* pNode = m_tree.Locate(false, m_tree.m_pRoot, nKey);
    if (pNode == nullptr)
        return TRUE; // nothing to delete, and no step
    const std::size_t nAt =
        bCounted ? layout::PreOrderPlace(m_tree, nKey) : PlaceIn(m_walkOrder, pNode, 0);
    // The node whose key takes the deleted one's, when its last count goes. In pre-order the
    // deleted node keeps its place with that key, and that node's place goes, the others following
    // it one place earlier.
    const CTreeNode* pGone = pNode->m_nCount == 1 ? CSearchTree::Replacement(pNode) : pNode;
    const std::size_t nGone =
        bCounted ? layout::PreOrderPlace(m_tree, pGone->m_nKey) : PlaceIn(m_walkOrder, pGone, nAt);
    if (nGone == m_walkOrder.size() && !bCounted)
        return FALSE;
    const TreeSnapshot::Node was = Kept(pNode), gone = Kept(pGone);
    const StateChange::Around before{m_tree.m_nMaxDepth, m_bLit, m_nLitKey};
    const std::uint8_t nRemoved = m_tree.Remove(pNode);
    StateChange change;
    if (nRemoved == 2) {
        m_onlyLit = OnlyLit{false, 0};
        Redraw(50, 20);
    }
    const StateChange::Around now{m_tree.m_nMaxDepth, m_bLit, m_nLitKey};
    const auto at = [](std::size_t n) { return static_cast<std::uint32_t>(n); };
    if (nRemoved == 1) { // only the count went down
        const TreeSnapshot::Node counted = Kept(pNode);
        change = StateChange::OfRuns(at(nAt), {&was, 1}, {&counted, 1}, before, now);
    } else if (pGone == pNode) { // a leaf
        change = StateChange::OfRuns(at(nAt), {&was, 1}, {}, before, now);
    } else {
        const TreeSnapshot::Node took = Kept(pNode);
        change = StateChange::Both(StateChange::OfRuns(at(nAt), {&was, 1}, {&took, 1}, before, now),
                                   StateChange::OfRuns(at(nGone), {&gone, 1}, {}, now, now));
    }
    m_strAnnounced.clear();
    m_history.Add(std::move(what), std::move(change));
    UpdateFacts();
    return TRUE;
}
