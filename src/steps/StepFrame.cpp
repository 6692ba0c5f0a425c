/*
 * Makes the tree drawn for one step of a command, in three ways: BuildFrame from the snapshot each
 * time, CStepFrames by moving one kept tree from step to step, and CFrameInPlace by marking the
 * caller's own tree until its destructor runs. All three write their marks into the nodes'
 * NodeInfo. The step's node is lit before MarkTrail runs, because the trail takes only unmarked
 * nodes and so passes by the lit one. The two classes hold raw node pointers between calls, so
 * light and trail must come off before a node they point at is destroyed.
 */
#include "steps/StepFrame.h"

#include "facts/TreeWalks.h"
#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <vector>

namespace steps {

namespace {

// Each node of the subtree, without recursion, so that a chain of any length is walked.
template <typename Visit> void EachNode(CTreeNode* pRoot, Visit visit) {
    std::vector<CTreeNode*> pending;
    if (pRoot != nullptr)
        pending.push_back(pRoot);
    while (!pending.empty()) {
        CTreeNode* pNode = pending.back();
        pending.pop_back();
        visit(pNode);
        // The children are read after the visit, so visit must leave the node alive.
        for (CTreeNode* pChild : {pNode->m_pSmaller, pNode->m_pGreater})
            if (pChild != nullptr)
                pending.push_back(pChild);
    }
}

} // namespace

void BuildFrame(CSearchTree& frame, const TreeSnapshot& before, const CommandSteps& steps,
                const Step& step) {
    RestoreSnapshot(frame, before);
    if (steps.bClearsMarks) // the height pass clears every mark before Solve marks its path
        EachNode(frame.m_pRoot, [](CTreeNode* pNode) { pNode->m_pInfo->nMark = MARK_NONE; });
    // nApplied counts keys from the front of arrApplied: with 3 and the keys 5, 9, 2, 7, the
    // changes for 5, 9 and 2 are made. The second bound stops a count larger than the array.
    for (std::uint32_t i = 0; i < step.nApplied && i < steps.arrApplied.size(); ++i) {
        if (steps.command == Command::Add) {
            frame.Insert(steps.arrApplied[i]);
            continue;
        }
        CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, steps.arrApplied[i]);
        // A key no longer in the tree is passed over and the later keys still apply.
        if (pNode == nullptr)
            continue;
        if (steps.command == Command::Solve)
            pNode->m_pInfo->nMark = MARK_PATH;
        else
            frame.Remove(pNode);
    }
    frame.m_pParent = nullptr;
    // A NotFound step has no node to light. The highlight covers whatever mark the node had, and
    // that mark is not kept here.
    if (step.kind != Step::NotFound)
        if (CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, step.nNode))
            pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
    frame.m_pParent = nullptr;
}

void MarkTrail(CSearchTree& frame, const CommandSteps& steps, std::size_t i,
               std::vector<CTreeNode*>* pMarked) {
    if (!LeavesTrail(steps.command))
        return;
    const auto mark = [pMarked](const CTreeNode* pNode) {
        // Path and highlight marks win over the trail. Such a node also stays out of pMarked, so
        // ClearTrail has only nodes that were unmarked before.
        if (pNode->m_pInfo->nMark != MARK_NONE)
            return;
        pNode->m_pInfo->nMark = MARK_TRAIL;
        if (pMarked != nullptr)
            pMarked->push_back(const_cast<CTreeNode*>(pNode));
    };
    if (steps.command == Command::Walk) {
        for (const facts::Visit& visit : facts::WalkNodes(frame.m_pRoot, steps.walk, i))
            mark(visit.pNode);
        return;
    }
    const Step& step = steps.arrSteps[i];
    // For NotFound the descent follows the sought key until it runs out of the tree. With 50 at
    // the root, 30 below it and 40 as the greater child of 30, a step at 40 marks 50 and 30, while
    // a failed search for 45 marks all three.
    const std::uint32_t nKey = step.kind == Step::NotFound ? steps.nKey : step.nNode;
    for (const CTreeNode* p = frame.m_pRoot; p != nullptr && p->m_nKey != nKey;
         p = p->m_nKey < nKey ? p->m_pGreater : p->m_pSmaller)
        mark(p);
}

void ClearTrail(std::vector<CTreeNode*>& marked) {
    for (CTreeNode* pNode : marked)
        if (pNode->m_pInfo->nMark == MARK_TRAIL)
            pNode->m_pInfo->nMark = MARK_NONE;
    marked.clear();
}

void CStepFrames::Clear() {
    // Must come first: it writes to nodes that the swap hands to the temporary tree, which
    // destroys them.
    Unlight();
    CDisplayTree().Swap(m_tree);
    m_nodes = {};
    m_bMade = false;
    m_nApplied = 0;
}

void CStepFrames::Restart(const TreeSnapshot& before, const CommandSteps& steps) {
    Unlight();
    RestoreSnapshot(m_tree, before);
    m_nodes.clear();
    // Entries start as null, and a key applied more than once shares one entry.
    for (const std::uint32_t nKey : steps.arrApplied)
        m_nodes.emplace(nKey, nullptr);
    // One walk clears Solve's marks and finds the nodes of the keys applied.
    EachNode(m_tree.m_pRoot, [&](CTreeNode* pNode) {
        if (steps.bClearsMarks)
            pNode->m_pInfo->nMark = MARK_NONE;
        if (!m_nodes.empty())
            if (const auto it = m_nodes.find(pNode->m_nKey); it != m_nodes.end())
                it->second = pNode;
    });
    // From here on an entry's pointer is not null, and a missing entry means the key was not in
    // the tree before.
    std::erase_if(m_nodes, [](const auto& entry) { return entry.second == nullptr; });
    m_nApplied = 0;
    m_bMade = true;
}

CTreeNode* CStepFrames::NodeOf(std::uint32_t nKey) {
    // Keys outside the table, such as those Add inserts, need the search below.
    if (const auto it = m_nodes.find(nKey); it != m_nodes.end())
        return it->second;
    CTreeNode* pNode = m_tree.Locate(false, m_tree.m_pRoot, nKey);
    m_tree.m_pParent = nullptr;
    return pNode;
}

void CStepFrames::Apply(const CommandSteps& steps, std::uint32_t i) {
    const std::uint32_t nKey = steps.arrApplied[i];
    if (steps.command == Command::Add) {
        m_tree.Insert(nKey);
        return;
    }
    const auto it = m_nodes.find(nKey);
    if (it == m_nodes.end())
        return; // not in the tree, as a search would have found
    CTreeNode* pNode = it->second;
    if (steps.command == Command::Solve) {
        pNode->m_pInfo->nMark = MARK_PATH;
        return;
    }
    // A node with children takes the key (and the payload) of the one that takes its place,
    // which is destroyed: the table follows the key that moved.
    const bool bHasChild = pNode->m_pSmaller != nullptr || pNode->m_pGreater != nullptr;
    // The node came from the table and not from a search, so a parent left by an earlier one must
    // not reach Remove.
    m_tree.m_pParent = nullptr;
    if (m_tree.Remove(pNode) != 2)
        return; // its count went down; the node stays
    // For a leaf pNode is now destroyed, which is why bHasChild was read before Remove. If 50 had
    // the leaves 30 and 70, its node now holds 70, so an entry for 70 must point to it.
    m_nodes.erase(it);
    if (bHasChild)
        if (const auto moved = m_nodes.find(pNode->m_nKey); moved != m_nodes.end())
            moved->second = pNode;
}

void CStepFrames::TakeBack(const CommandSteps& steps, std::uint32_t i) {
    if (const auto it = m_nodes.find(steps.arrApplied[i]); it != m_nodes.end())
        it->second->m_pInfo->nMark = MARK_NONE; // Solve's marks start cleared
}

CSearchTree& CStepFrames::Frame(const TreeSnapshot& before, const CommandSteps& steps,
                                std::size_t i) {
    // Runs before any change, since Apply may destroy the lit node or one of the trail.
    Unlight();
    const Step& step = steps.arrSteps[i];
    const std::uint32_t nApplied =
        std::min<std::uint32_t>(step.nApplied, static_cast<std::uint32_t>(steps.arrApplied.size()));
    // A removal is not taken back: the frames before it start again from the tree before.
    if (!m_bMade || (nApplied < m_nApplied && steps.command != Command::Solve))
        Restart(before, steps);
    // Going from 2 applied keys to 5 applies indexes 2, 3 and 4.
    for (; m_nApplied < nApplied; ++m_nApplied)
        Apply(steps, m_nApplied);
    // Only Solve gets here, as a move back under another command has restarted from 0. Going from
    // 5 to 2 takes back indexes 4, 3 and 2.
    for (; m_nApplied > nApplied; --m_nApplied)
        TakeBack(steps, m_nApplied - 1);
    if (step.kind != Step::NotFound)
        m_pLit = NodeOf(step.nNode);
    if (m_pLit != nullptr) {
        // Saved after the changes above, so that Unlight restores this step's mark and not an
        // earlier one.
        m_nLitMark = m_pLit->m_pInfo->nMark;
        m_pLit->m_pInfo->nMark = MARK_HIGHLIGHT;
    }
    MarkTrail(m_tree, steps, i, &m_trail);
    return m_tree;
}

void CStepFrames::Unlight() {
    ClearTrail(m_trail);
    // Does nothing when no node is lit, so repeated calls are harmless.
    if (m_pLit != nullptr)
        m_pLit->m_pInfo->nMark = m_nLitMark;
    m_pLit = nullptr;
}

bool CFrameInPlace::Fits(const CommandSteps& steps) {
    return steps.command == Command::Find || steps.command == Command::Walk;
}

CFrameInPlace::CFrameInPlace(CSearchTree& tree, const CommandSteps& steps, std::size_t i) {
    const Step& step = steps.arrSteps[i];
    // Done before the light, so that when the found node is also the step's node, m_nLitMark holds
    // MARK_PATH.
    if (steps.bFoundOnPath) {
        m_pFound = tree.Locate(false, tree.m_pRoot, steps.nKey);
        if (m_pFound != nullptr)
            m_pFound->m_pInfo->nMark = MARK_PATH;
    }
    if (step.kind != Step::NotFound)
        m_pLit = tree.Locate(false, tree.m_pRoot, step.nNode);
    tree.m_pParent = nullptr;
    if (m_pLit != nullptr) {
        m_nLitMark = m_pLit->m_pInfo->nMark;
        m_pLit->m_pInfo->nMark = MARK_HIGHLIGHT;
    }
    MarkTrail(tree, steps, i, &m_trail);
}

CFrameInPlace::~CFrameInPlace() {
    // A redraw clears the light and the trail; the marks go back to the tree after the
    // command.
    ClearTrail(m_trail);
    if (m_pLit != nullptr)
        m_pLit->m_pInfo->nMark = m_nLitMark;
    // Comes last: if the found node was also lit, the line above has just put MARK_PATH back on
    // it.
    if (m_pFound != nullptr)
        m_pFound->m_pInfo->nMark = MARK_NONE;
}

} // namespace steps
