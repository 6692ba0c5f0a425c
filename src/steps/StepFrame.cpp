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
        CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, steps.arrApplied[i]);
        if (pNode == nullptr)
            continue;
        if (steps.command == Command::Solve)
            pNode->m_pInfo->nMark = MARK_PATH;
        else
            frame.Remove(pNode);
    }
    frame.m_pParent = nullptr;
    if (step.kind != Step::NotFound)
        if (CTreeNode* pNode = frame.Locate(false, frame.m_pRoot, step.nNode))
            pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
    frame.m_pParent = nullptr;
}

} // namespace steps
