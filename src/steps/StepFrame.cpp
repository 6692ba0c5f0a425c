/*
 * Makes the tree that a step is drawn from, in one of two ways. BuildFrame restores the snapshot
 * and replays the changes up to the step, so its cost includes the whole tree; CFrameInPlace
 * borrows the live tree and changes the marks of at most two nodes until it is destroyed. Both
 * find nodes by key and set m_pParent to null after their lookups.
 */
#include "steps/StepFrame.h"

#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <vector>

namespace steps {

void BuildFrame(CSearchTree& frame, const TreeSnapshot& before, const CommandSteps& steps,
                const Step& step) {
    RestoreSnapshot(frame, before);
    if (steps.bClearsMarks) {
        // The height pass clears every mark before Solve marks its path.
        std::vector<CTreeNode*> pending;
        if (frame.m_pRoot != nullptr)
            pending.push_back(frame.m_pRoot);
        // The explicit stack keeps a tree that is one long chain from using up the call stack.
        while (!pending.empty()) {
            CTreeNode* pNode = pending.back();
            pending.pop_back();
            pNode->m_pInfo->nMark = MARK_NONE;
            for (CTreeNode* pChild : {pNode->m_pSmaller, pNode->m_pGreater})
                if (pChild != nullptr)
                    pending.push_back(pChild);
        }
    }
    for (std::uint32_t i = 0; i < step.nApplied && i < steps.arrApplied.size(); ++i) {
        // Looked up by key each time, since a removal before it may have changed which node holds
        // the key.
        CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, steps.arrApplied[i]);
        if (pNode == nullptr)
            continue;
        if (steps.command == Command::Solve)
            pNode->m_pInfo->nMark = MARK_PATH;
        else
            frame.Remove(pNode);
    }
    frame.m_pParent = nullptr;
    // Lit last, so the highlight replaces a path mark set above.
    if (step.kind != Step::NotFound)
        if (CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, step.nNode))
            pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
    frame.m_pParent = nullptr;
}

bool CFrameInPlace::Fits(const CommandSteps& steps) {
    return steps.command == Command::Find || steps.command == Command::Walk;
}

// The path mark goes back first, so that m_nLitMark records it when both pointers name one node.
// The nodes must stay in the tree while this object lives.
CFrameInPlace::CFrameInPlace(CSearchTree& tree, const CommandSteps& steps, const Step& step) {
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
}

// Undoes the constructor in reverse: a found node that was also lit goes from highlight to path,
// then to none.
CFrameInPlace::~CFrameInPlace() {
    // A redraw clears the light; the marks go back to the tree after the command.
    if (m_pLit != nullptr)
        m_pLit->m_pInfo->nMark = m_nLitMark;
    if (m_pFound != nullptr)
        m_pFound->m_pInfo->nMark = MARK_NONE;
}

} // namespace steps
