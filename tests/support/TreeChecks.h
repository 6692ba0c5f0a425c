#pragma once

// Helpers shared by the tree and longest-path tests: building a tree from keys, printing its
// shape, and checking the invariants every operation must keep.

#include "tree/DisplayTree.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace treecheck {

inline void InsertAll(CSearchTree& tree, const std::vector<std::uint32_t>& keys) {
    for (std::uint32_t nKey : keys)
        tree.Insert(nKey);
}

// "key(smaller,greater)", a count above 1 as "key*count", children only where there are any.
// With bFull every count is shown, and the mark after a '!'.
inline std::string Shape(const CTreeNode* pNode, bool bFull = false) {
    if (pNode == nullptr)
        return "";
    std::string s = std::to_string(pNode->m_nKey);
    if (bFull || pNode->m_nCount != 1) {
        s += '*';
        s += std::to_string(pNode->m_nCount);
    }
    if (bFull) {
        s += '!';
        s += std::to_string(pNode->m_pInfo->nMark);
    }
    if (pNode->m_pSmaller || pNode->m_pGreater) {
        s += '(';
        s += Shape(pNode->m_pSmaller, bFull);
        s += ',';
        s += Shape(pNode->m_pGreater, bFull);
        s += ')';
    }
    return s;
}

inline void InOrder(const CTreeNode* pNode, std::map<std::uint32_t, std::uint32_t>& out) {
    if (pNode == nullptr)
        return;
    InOrder(pNode->m_pSmaller, out);
    out[pNode->m_nKey] = pNode->m_nCount;
    InOrder(pNode->m_pGreater, out);
}

// The keys of a subtree in the order a recursive destruction takes them: each node after its
// greater and then its smaller subtree.
inline void DestructionOrder(const CTreeNode* pNode, std::vector<std::uint32_t>& order) {
    if (pNode == nullptr)
        return;
    DestructionOrder(pNode->m_pGreater, order);
    DestructionOrder(pNode->m_pSmaller, order);
    order.push_back(pNode->m_nKey);
}

inline std::map<std::uint32_t, std::uint32_t> Counts(const CSearchTree& tree) {
    std::map<std::uint32_t, std::uint32_t> out;
    InOrder(tree.m_pRoot, out);
    return out;
}

// Keys whose node carries the given mark, in key order.
inline std::vector<std::uint32_t> KeysMarked(const CTreeNode* pNode, std::uint32_t nMark) {
    std::vector<std::uint32_t> out;
    if (pNode == nullptr)
        return out;
    out = KeysMarked(pNode->m_pSmaller, nMark);
    if (pNode->m_pInfo && pNode->m_pInfo->nMark == nMark)
        out.push_back(pNode->m_nKey);
    for (std::uint32_t nKey : KeysMarked(pNode->m_pGreater, nMark))
        out.push_back(nKey);
    return out;
}

inline std::uint32_t Height(const CTreeNode* pNode) {
    if (pNode == nullptr)
        return 0;
    return 1 + std::max(Height(pNode->m_pSmaller), Height(pNode->m_pGreater));
}

// Checks the count a tree keeping its counts holds in each node against the sizes of the
// node's subtrees: of the side facing its parent (the root's smaller side). Returns the size
// of pNode's subtree.
enum class Side { Root, Smaller, Greater };
inline std::uint32_t ExpectFacingCounts(const CTreeNode* pNode, Side side = Side::Root) {
    if (pNode == nullptr)
        return 0;
    const std::uint32_t nSmaller = ExpectFacingCounts(pNode->m_pSmaller, Side::Smaller);
    const std::uint32_t nGreater = ExpectFacingCounts(pNode->m_pGreater, Side::Greater);
    EXPECT_EQ(CSearchTree::Facing(pNode), side == Side::Smaller ? nGreater : nSmaller)
        << "the count of " << pNode->m_nKey;
    return nSmaller + nGreater + 1;
}

namespace detail {
inline void Walk(const CSearchTree& tree, const CTreeNode* pNode, std::uint32_t nDepth,
                 const std::uint32_t* pLow, const std::uint32_t* pHigh, bool bPayload,
                 std::set<const void*>& seen, std::uint32_t& nNodes) {
    if (pNode == nullptr)
        return;
    ++nNodes;
    EXPECT_TRUE(seen.insert(pNode).second) << "node linked twice";
    if (pLow) {
        EXPECT_LT(*pLow, pNode->m_nKey);
    }
    if (pHigh) {
        EXPECT_LT(pNode->m_nKey, *pHigh);
    }
    EXPECT_GE(pNode->m_nCount, 1u) << pNode->m_nKey;
    EXPECT_LE(nDepth, tree.m_nMaxDepth) << pNode->m_nKey;
    if (bPayload) {
        EXPECT_NE(pNode->m_pInfo, nullptr) << pNode->m_nKey;
        EXPECT_TRUE(seen.insert(pNode->m_pInfo).second) << "payload shared";
    } else {
        EXPECT_EQ(pNode->m_pInfo, nullptr);
    }
    Walk(tree, pNode->m_pSmaller, nDepth + 1, pLow, &pNode->m_nKey, bPayload, seen, nNodes);
    Walk(tree, pNode->m_pGreater, nDepth + 1, &pNode->m_nKey, pHigh, bPayload, seen, nNodes);
}
} // namespace detail

// A node kind that records its key in *g_pDestroyed when it is destroyed, and a tree that
// makes it.
inline std::vector<std::uint32_t>* g_pDestroyed = nullptr;

class CCountingNode : public CTreeNode {
public:
    explicit CCountingNode(std::uint32_t nKey) : CTreeNode(nKey) { m_pInfo = new NodeInfo{}; }
    ~CCountingNode() override { g_pDestroyed->push_back(m_nKey); }
};

class CCountingTree : public CSearchTree {
public:
    CTreeNode* CreateNode(std::uint32_t nKey) override {
        ++m_nNodes;
        return new CCountingNode(nKey);
    }
};

// The ends a tree knows are the nodes of its least and greatest keys at their depths, and each
// edge it keeps runs down to its end, a child on the end's side a step.
inline void ExpectKnownEnds(const CSearchTree& tree) {
    for (const bool bGreatest : {false, true}) {
        const auto toward = [bGreatest](const CTreeNode* p) {
            return bGreatest ? p->m_pGreater : p->m_pSmaller;
        };
        const CSearchTree::EndNode end = tree.KnownEnd(bGreatest);
        if (end.pNode == nullptr)
            continue;
        const CTreeNode* pEnd = tree.m_pRoot;
        std::uint32_t nDepth = 0;
        for (; toward(pEnd) != nullptr; ++nDepth)
            pEnd = toward(pEnd);
        EXPECT_EQ(end.pNode, pEnd) << (bGreatest ? "greatest " : "least ") << pEnd->m_nKey;
        EXPECT_EQ(end.nDepth, nDepth) << (bGreatest ? "greatest " : "least ") << pEnd->m_nKey;
        const std::vector<CTreeNode*>& edge = tree.KnownEdge(bGreatest);
        for (std::size_t i = 1; i < edge.size(); ++i)
            EXPECT_EQ(toward(edge[i - 1]), edge[i]) << "edge step " << i;
        if (!edge.empty()) {
            EXPECT_EQ(edge.back(), end.pNode);
        }
    }
}

// Order of keys, counts of at least 1, the node count, no node below the depth mark, the ends
// the tree knows, and (for a display tree) one payload record of its own per node.
inline void ExpectInvariants(const CSearchTree& tree, bool bPayload) {
    ExpectKnownEnds(tree);
    std::set<const void*> seen;
    std::uint32_t nNodes = 0;
    detail::Walk(tree, tree.m_pRoot, 0, nullptr, nullptr, bPayload, seen, nNodes);
    EXPECT_EQ(nNodes, tree.m_nNodes);
    std::uint64_t nKeys = 0;
    for (const auto& [nKey, nCount] : Counts(tree))
        nKeys += nCount;
    EXPECT_EQ(nKeys, tree.m_nKeys);
}

} // namespace treecheck
