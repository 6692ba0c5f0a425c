#include "tree/SearchTree.h"

#include "tree/TreeNode.h"

#include <utility>
#include <vector>

CSearchTree::~CSearchTree() {
    DestroySubtree(m_pRoot);
}

CTreeNode* CSearchTree::CreateNode(std::uint32_t nKey) {
    // Counted once the node exists, so that a failed allocation leaves the count true.
    CTreeNode* pNode = new CTreeNode(nKey);
    ++m_nNodes;
    return pNode;
}

std::uint64_t CSearchTree::NewShape() {
    static std::uint64_t s_nShapes = 0;
    return ++s_nShapes;
}

CTreeNode* CSearchTree::LinkNewChild(CTreeNode* pParent, std::uint32_t nKey, std::uint32_t nDepth) {
    CTreeNode* pNode = CreateNode(nKey);
    ++m_nKeys;
    m_nShape = NewShape();
    if (pParent->m_nKey < nKey)
        pParent->m_pGreater = pNode;
    else
        pParent->m_pSmaller = pNode;
    if (m_bCounted) {
        CountLinked(pParent, pNode);
        if (nDepth >= m_levels.size())
            m_levels.resize(nDepth + std::size_t{1}, 0);
        ++m_levels[nDepth];
    }
    return pNode;
}

void CSearchTree::FindEnds() {
    ForgetEnds();
    m_least = m_greatest = End{m_pRoot, 0};
    m_leastEdge.push_back(m_pRoot);
    m_greatestEdge.push_back(m_pRoot);
    while (m_least.pNode->m_pSmaller != nullptr)
        ExtendEdge(m_least, m_least.pNode->m_pSmaller);
    while (m_greatest.pNode->m_pGreater != nullptr)
        ExtendEdge(m_greatest, m_greatest.pNode->m_pGreater);
}

void CSearchTree::ExtendEdge(End& end, CTreeNode* pNew) {
    std::vector<CTreeNode*>& edge = &end == &m_least ? m_leastEdge : m_greatestEdge;
    if (edge.empty() || edge.back() != end.pNode)
        edge.assign(1, end.pNode);
    // The oldest half goes once the edge holds twice as many as are kept.
    if (edge.size() == 2 * kEdgeKept)
        edge.erase(edge.begin(), edge.begin() + kEdgeKept);
    edge.push_back(pNew);
    end = End{pNew, end.nDepth + 1};
}

const std::vector<CTreeNode*>& CSearchTree::KnownEdge(bool bGreatest) const {
    static const std::vector<CTreeNode*> s_none;
    const std::vector<CTreeNode*>& edge = bGreatest ? m_greatestEdge : m_leastEdge;
    const End& end = bGreatest ? m_greatest : m_least;
    return EndsKnown() && !edge.empty() && edge.back() == end.pNode ? edge : s_none;
}

const CTreeNode* CSearchTree::Greatest() {
    if (m_pRoot == nullptr)
        return nullptr;
    if (!EndsKnown())
        FindEnds();
    return m_greatest.pNode;
}

CTreeNode* CSearchTree::InsertAtEnd(End& end, std::uint32_t nKey) {
    if (end.pNode->m_nKey == nKey) {
        m_nDepth = end.nDepth;
        m_nKeys += end.pNode->m_nCount != UINT32_MAX;
        end.pNode->Count();
        return end.pNode;
    }
    ExtendEdge(end, LinkNewChild(end.pNode, nKey, end.nDepth + 1));
    m_nDepth = end.nDepth;
    return end.pNode;
}

CTreeNode* CSearchTree::Insert(std::uint32_t nKey) {
    m_nDepth = 0;
    if (m_pRoot == nullptr) {
        m_pRoot = CreateNode(nKey);
        m_nShape = NewShape();
        ++m_nKeys;
        if (m_bCounted)
            m_levels.assign(1, 1);
        m_least = m_greatest = End{m_pRoot, 0};
        m_leastEdge.assign(1, m_pRoot);
        m_greatestEdge.assign(1, m_pRoot);
        return m_pRoot;
    }
    if (!EndsKnown())
        FindEnds();
    CTreeNode* pNode = nullptr;
    if (nKey >= m_greatest.pNode->m_nKey)
        pNode = InsertAtEnd(m_greatest, nKey);
    else if (nKey <= m_least.pNode->m_nKey)
        pNode = InsertAtEnd(m_least, nKey);
    else
        pNode = Locate(true, m_pRoot, nKey);
    m_pParent = nullptr;
    if (m_nDepth > m_nMaxDepth)
        m_nMaxDepth = m_nDepth;
    return pNode;
}

void CSearchTree::DestroySubtree(CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    const bool bWasRoot = pNode == m_pRoot;
    // Its links go as if set from outside: the ends, the edges and the counts are forgotten.
    LinkedFromOutside();
    // Down each greater side, every node waits with the smaller subtree still to go before it;
    // the waiting nodes live on the heap, so that a tree of any depth is destroyed. A node goes
    // as soon as its children have, while it is still in the cache, and its payload is fetched
    // on the way down, while the subtrees below it go.
    struct Waiting {
        CTreeNode* pNode;
        CTreeNode* pSmaller;
    };
    std::vector<Waiting> waiting;
    CTreeNode* pNext = pNode;
    do {
        for (; pNext != nullptr; pNext = pNext->m_pGreater) {
            __builtin_prefetch(pNext->m_pInfo);
            waiting.push_back(Waiting{pNext, pNext->m_pSmaller});
        }
        while (!waiting.empty() && waiting.back().pSmaller == nullptr) {
            delete waiting.back().pNode;
            waiting.pop_back();
        }
        if (!waiting.empty())
            pNext = std::exchange(waiting.back().pSmaller, nullptr);
    } while (!waiting.empty());
    if (bWasRoot) {
        m_pRoot = nullptr;
        m_nKeys = 0;
    }
}

void CSearchTree::Swap(CSearchTree& other) noexcept {
    std::swap(m_nMaxDepth, other.m_nMaxDepth);
    std::swap(m_nDepth, other.m_nDepth);
    std::swap(m_nNodes, other.m_nNodes);
    std::swap(m_nKeys, other.m_nKeys);
    std::swap(m_pRoot, other.m_pRoot);
    std::swap(m_pParent, other.m_pParent);
    std::swap(m_least, other.m_least);
    std::swap(m_greatest, other.m_greatest);
    std::swap(m_nShape, other.m_nShape);
    std::swap(m_bCounted, other.m_bCounted);
    m_levels.swap(other.m_levels);
    m_leastEdge.swap(other.m_leastEdge);
    m_greatestEdge.swap(other.m_greatestEdge);
}
