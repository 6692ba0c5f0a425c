#include "path/LongestPath.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <vector>

namespace path {

namespace {

// A node of the height pass, with how far its own visit has got.
struct HeightFrame {
    CTreeNode* pNode;
    std::uint32_t nSmaller = 0; // height of the smaller subtree, once walked
    enum Stage : std::uint8_t { Entered, SmallerWalked, GreaterWalked } stage = Entered;
};

// The comparison of one node's length with the best so far.
void Compare(CTreeNode* pNode, std::uint32_t nLength, CTreeNode*& pBest, std::uint32_t& nBestLen,
             std::uint8_t& bTie) {
    if (nLength == nBestLen) {
        bTie = 1;
    } else if (nLength > nBestLen) {
        pBest = pNode;
        nBestLen = nLength;
        bTie = 0;
    }
}

} // namespace

std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie) {
    if (pNode == nullptr)
        return 0;
    // The walk a recursive pass would make: the smaller subtree, then the greater one, then
    // the node itself; the pending nodes are on the heap instead of the call stack.
    std::vector<HeightFrame> stack{{pNode}};
    std::uint32_t nHeight = 0; // of the subtree finished last
    while (!stack.empty()) {
        HeightFrame& top = stack.back();
        CTreeNode* pTop = top.pNode;
        if (top.stage == HeightFrame::Entered) {
            top.stage = HeightFrame::SmallerWalked;
            if (pTop->m_pSmaller != nullptr) {
                stack.push_back({pTop->m_pSmaller});
                continue;
            }
            nHeight = 0;
        }
        if (top.stage == HeightFrame::SmallerWalked) {
            top.nSmaller = nHeight;
            top.stage = HeightFrame::GreaterWalked;
            if (pTop->m_pGreater != nullptr) {
                stack.push_back({pTop->m_pGreater});
                continue;
            }
            nHeight = 0;
        }
        const std::uint32_t nSmaller = top.nSmaller, nGreater = nHeight;
        NodeInfo& info = *pTop->m_pInfo;
        info.nSmallerHeight = nSmaller;
        info.nGreaterHeight = nGreater;
        info.nMark = MARK_NONE;
        Compare(pTop, nSmaller + nGreater, pBest, nBestLen, bTie);
        nHeight = 1 + std::max(nSmaller, nGreater);
        stack.pop_back();
    }
    return nHeight;
}

void MarkChain(CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    for (;;) {
        NodeInfo& info = *pNode->m_pInfo;
        info.nMark = MARK_PATH;
        if (info.nSmallerHeight == info.nGreaterHeight)
            return;
        pNode = info.nSmallerHeight > info.nGreaterHeight ? pNode->m_pSmaller : pNode->m_pGreater;
    }
}

} // namespace path
