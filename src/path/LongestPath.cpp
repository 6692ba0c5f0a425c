#include "path/LongestPath.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace path {

namespace {

// The comparison of one node's length with the best so far.
void Compare(CTreeNode* pNode, std::uint32_t nLength, LongestPath& best) {
    if (nLength == best.nBestLen) {
        best.bTie = 1;
    } else if (nLength > best.nBestLen) {
        best = LongestPath{pNode, nLength, 0};
    }
}

} // namespace

HeightPass ComputeHeights(CTreeNode* pNode, LongestPath best, bool bClearMarks,
                          const std::function<void(const CTreeNode*)>& visit) {
    if (pNode == nullptr)
        return HeightPass{0, best};
    // Each node after its subtrees, the smaller first, as a function calling itself for each
    // child would visit them, with the pending nodes on the heap. A subtree's height goes up
    // the walk's own stack to its parent, so that a node never reads its children again,
    // which a large tree has long since pushed out of the cache.
    struct Pending {
        CTreeNode* pNode;
        std::uint32_t nSmaller = 0, nGreater = 0; // the heights of its subtrees, once walked
        enum Stage : std::uint8_t { Entered, SmallerWalked, GreaterWalked } stage = Entered;
    };
    std::vector<Pending> stack{{pNode}};
    std::uint32_t nHeight = 0; // of the subtree walked last
    while (true) {
        Pending& top = stack.back();
        CTreeNode* pTop = top.pNode;
        if (top.stage == Pending::Entered) {
            top.stage = Pending::SmallerWalked;
            // Its payload is written after both subtrees: fetched now, it is there then.
            __builtin_prefetch(pTop->m_pInfo, 1);
            if (pTop->m_pSmaller != nullptr) {
                stack.push_back({pTop->m_pSmaller});
                continue;
            }
        }
        if (top.stage == Pending::SmallerWalked) {
            top.stage = Pending::GreaterWalked;
            if (pTop->m_pGreater != nullptr) {
                stack.push_back({pTop->m_pGreater});
                continue;
            }
        }
        NodeInfo& info = *pTop->m_pInfo;
        info.nSmallerHeight = top.nSmaller;
        info.nGreaterHeight = top.nGreater;
        if (bClearMarks)
            info.nMark = MARK_NONE;
        Compare(pTop, top.nSmaller + top.nGreater, best);
        if (visit)
            visit(pTop);
        nHeight = 1 + std::max(top.nSmaller, top.nGreater);
        stack.pop_back();
        if (stack.empty())
            break;
        Pending& parent = stack.back();
        (parent.stage == Pending::SmallerWalked ? parent.nSmaller : parent.nGreater) = nHeight;
    }
    return HeightPass{nHeight, best};
}

CTreeNode* TallerChild(const CTreeNode* pNode) {
    const NodeInfo& info = *pNode->m_pInfo;
    if (info.nSmallerHeight == info.nGreaterHeight)
        return nullptr;
    return info.nSmallerHeight > info.nGreaterHeight ? pNode->m_pSmaller : pNode->m_pGreater;
}

CTreeNode* DeeperChild(const CTreeNode* pNode) {
    const NodeInfo& info = *pNode->m_pInfo;
    return info.nGreaterHeight > info.nSmallerHeight ? pNode->m_pGreater : pNode->m_pSmaller;
}

void MarkChain(CTreeNode* pNode) {
    for (; pNode != nullptr; pNode = TallerChild(pNode))
        pNode->m_pInfo->nMark = MARK_PATH;
}

LongestPath Solve(CTreeNode* pRoot) {
    const LongestPath best = ComputeHeights(pRoot).best;
    MarkPath(best, MarkChain);
    return best;
}

} // namespace path
