/*
 * Lists a tree's nodes with their depths in one of four orders, stopping as soon as nMax are out.
 * The depth-first walks keep their waiting nodes on a vector used as a stack, and the walk by
 * levels keeps them in a queue. The tree is only read, and the result points at its nodes, so it
 * is of use only while they live.
 */
#include "facts/TreeWalks.h"

#include "tree/TreeNode.h"

#include <deque>

namespace facts {

std::vector<Visit> WalkNodes(const CTreeNode* pRoot, Walk walk, std::size_t nMax) {
    std::vector<Visit> out;
    if (pRoot == nullptr || nMax == 0)
        return out;
    switch (walk) {
    case Walk::InOrder: {
        std::vector<Visit> pending; // the nodes whose smaller side is being walked
        // A null v means that there is nothing further down on the smaller side, so the next node
        // comes from the stack; the walk is over when that is empty too.
        for (Visit v{pRoot, 0}; (v.pNode != nullptr || !pending.empty()) && out.size() < nMax;) {
            for (; v.pNode != nullptr; v = Visit{v.pNode->m_pSmaller, v.nDepth + 1})
                pending.push_back(v);
            v = pending.back();
            pending.pop_back();
            out.push_back(v);
            v = Visit{v.pNode->m_pGreater, v.nDepth + 1};
        }
        break;
    }
    case Walk::PreOrder: {
        std::vector<Visit> pending{{pRoot, 0}};
        while (!pending.empty() && out.size() < nMax) {
            const Visit v = pending.back();
            pending.pop_back();
            out.push_back(v);
            // The greater child is pushed first so that the smaller one, on top, is taken first
            // with its whole subtree.
            if (v.pNode->m_pGreater != nullptr)
                pending.push_back({v.pNode->m_pGreater, v.nDepth + 1});
            if (v.pNode->m_pSmaller != nullptr)
                pending.push_back({v.pNode->m_pSmaller, v.nDepth + 1});
        }
        break;
    }
    case Walk::PostOrder: {
        // Each node is entered, then left once the subtrees below it are done.
        struct Step {
            Visit v;
            bool bChildrenDone;
        };
        std::vector<Step> pending{{{pRoot, 0}, false}};
        while (!pending.empty() && out.size() < nMax) {
            Step& top = pending.back();
            if (top.bChildrenDone) {
                out.push_back(top.v);
                pending.pop_back();
                continue;
            }
            // Marked before the children go on top, so that the node is given out when it comes up
            // again.
            top.bChildrenDone = true;
            // A copy, because the push_back calls below may move the vector's storage and leave
            // top dangling.
            const Visit v = top.v;
            if (v.pNode->m_pGreater != nullptr)
                pending.push_back({{v.pNode->m_pGreater, v.nDepth + 1}, false});
            if (v.pNode->m_pSmaller != nullptr)
                pending.push_back({{v.pNode->m_pSmaller, v.nDepth + 1}, false});
        }
        break;
    }
    case Walk::Levels: {
        std::deque<Visit> queue{{pRoot, 0}};
        while (!queue.empty() && out.size() < nMax) {
            const Visit v = queue.front();
            queue.pop_front();
            out.push_back(v);
            // First in, first out: a node's children wait behind the rest of its own level, the
            // smaller one ahead.
            if (v.pNode->m_pSmaller != nullptr)
                queue.push_back({v.pNode->m_pSmaller, v.nDepth + 1});
            if (v.pNode->m_pGreater != nullptr)
                queue.push_back({v.pNode->m_pGreater, v.nDepth + 1});
        }
        break;
    }
    }
    return out;
}

} // namespace facts
