#pragma once

#include <cstdint>
#include <vector>

#include "tree/TreeNode.h"

// An unbalanced binary search tree of unsigned 32-bit keys in which a repeated key is
// counted in its node. Besides the root it keeps the number of nodes, a depth high-water
// mark that is never lowered, and the state of the last walk (depth reached, last node
// passed), through which a search hands its caller the parent of the node it returns.
// Nodes are made only by the virtual CreateNode, so a derived tree can give them a payload;
// it counts the node, and whoever links it in counts its key.
class CSearchTree {
public:
    CSearchTree() = default;
    virtual ~CSearchTree();

    CSearchTree(const CSearchTree&) = delete;
    CSearchTree& operator=(const CSearchTree&) = delete;

    // Makes an unlinked node for nKey and counts it in m_nNodes.
    virtual CTreeNode* CreateNode(std::uint32_t nKey);

    // Returns the node of nKey, made if the key is new, counted again if not; never null.
    // Raises m_nMaxDepth to the node's depth. A key beyond the least or the greatest goes
    // straight to that end of the tree, where the walk from the root would take it, so that
    // rising or falling keys cost the same each, however long the chain.
    CTreeNode* Insert(std::uint32_t nKey);

    // Walks down from pStart to the node of nKey. With bCreate a present key is counted
    // again and an absent one is made; without it an absent key gives null. Adds the number
    // of nodes passed to m_nDepth and leaves m_pParent at the last of them.
    CTreeNode* Locate(bool bCreate, CTreeNode* pStart, std::uint32_t nKey);

    // Takes one occurrence of pNode's key out of the tree: 0 for a null node, 1 when only
    // the count went down, 2 when the key left the tree. m_pParent must be null or pNode's
    // parent; it is null afterwards on 1 and 2.
    std::uint8_t Remove(CTreeNode* pNode);

    // The node whose key and count take pNode's when its key leaves the tree: the least of its
    // greater subtree, else the greatest of its smaller one, else pNode itself, a leaf. With
    // ppHolder, the node whose link to it the removal moves there, null for pNode's own link.
    static CTreeNode* Replacement(CTreeNode* pNode, CTreeNode** ppHolder = nullptr);

    // Destroys a subtree, greater side first, each node after its children.
    void DestroySubtree(CTreeNode* pNode);

    // Trades every node and every field with the other tree, which must make nodes of the
    // same kind.
    void Swap(CSearchTree& other) noexcept;

    // A shape number not given before, for a tree whose links are set from outside.
    static std::uint64_t NewShape();
    // Told by whoever set the tree's links from outside: a new shape, and the counts and the
    // height to be found again.
    void LinkedFromOutside();

    // Counts every subtree, once, and keeps the counts through each insert and removal from
    // then on, at a cost that grows with the depth of the node inserted or removed (an insert
    // at either end of the tree costs one step): the facing counts of the nodes' payloads,
    // from which a walk down from the root knows the rank of each node it passes and the range
    // of ranks below it. False, counting nothing, for a tree whose nodes carry no payload.
    // A tree whose links are set from outside (or that forgets them) counts again when asked.
    bool KeepCounts();
    bool KeepsCounts() const { return m_bCounted; }
    // Stops keeping the counts, as before many removals in a row, each of which would walk to
    // its node from the root.
    void ForgetCounts() { m_bCounted = false; }
    // The count of pNode's payload: see NodeInfo::nFacing.
    static std::uint32_t Facing(const CTreeNode* pNode);
    // The depth of the deepest node (0 for an empty tree): with the counts, from the number of
    // nodes kept for each depth, else found by a walk.
    std::uint32_t Height();
    // The node of the greatest key, null for an empty tree: known after an insert, found again
    // down the greater side after a removal that did not keep it.
    const CTreeNode* Greatest();
    // The node of the least or the greatest key and its depth, where the tree knows them
    // without a walk (null otherwise).
    struct EndNode {
        const CTreeNode* pNode;
        std::uint32_t nDepth;
    };
    EndNode KnownEnd(bool bGreatest) const {
        if (!EndsKnown())
            return {nullptr, 0};
        const End& end = bGreatest ? m_greatest : m_least;
        return {end.pNode, end.nDepth};
    }
    // The last nodes down the tree's edge to that end, the end's node last, each the child of
    // the one before on the end's side: as many as the tree keeps, up to kEdgeKept (none where
    // it does not know them). A walk to the corner of the picture starts there.
    static constexpr std::size_t kEdgeKept = 64;
    const std::vector<CTreeNode*>& KnownEdge(bool bGreatest) const;

    std::uint32_t m_nMaxDepth = 0; // greatest depth Insert has returned a node at
    std::uint32_t m_nDepth = 0;    // depth counter of the current walk; scratch
    std::uint32_t m_nNodes = 0;    // number of nodes, that is of distinct keys
    std::uint64_t m_nKeys = 0;     // number of keys, each counted as often as its node is
    // Which shape the tree has: a number no other tree's shape has had, new whenever a node
    // is linked in or out, so that whoever kept the order of a walk knows whether it still
    // holds.
    std::uint64_t m_nShape = NewShape();
    CTreeNode* m_pRoot = nullptr;   // null when the tree is empty
    CTreeNode* m_pParent = nullptr; // last node passed by the current walk; owns nothing

private:
    // Makes a node for nKey and links it under pParent on its side, at nDepth. Kept out of
    // Locate, so that the search itself saves no registers.
    [[gnu::noinline]] CTreeNode* LinkNewChild(CTreeNode* pParent, std::uint32_t nKey,
                                              std::uint32_t nDepth);
    // The counts of the nodes above pNode, just linked under pParent, made true again.
    void CountLinked(const CTreeNode* pParent, const CTreeNode* pNode);
    // The way from the root to a node: its depth, the size of its subtree, and whether every
    // step went to the greater side (the way down the tree's right edge) or the smaller one.
    struct Way {
        std::uint32_t nDepth = 0, nSize = 0;
        bool bAllGreater = true, bAllSmaller = true;
        CTreeNode* pParent = nullptr; // the last node passed
    };
    // Adds nDelta to the count of each node on the way from the root to the node of nKey whose
    // facing side that node is on, and tells the way as it was before.
    Way CountOnTheWay(std::uint32_t nKey, int nDelta);
    // Before pGone, held by pHolder (null: by pNode), is unlinked for the removal of pNode's
    // key: the counts, the nodes at each depth and the ends made true for the tree after it.
    void KeepCountsOnRemoval(CTreeNode* pNode, CTreeNode* pGone, const CTreeNode* pHolder);
    // The same for a tree that keeps no counts, of its ends and their edges alone: kept where
    // the removal shows where they go, else forgotten.
    void KeepEndsOnRemoval(const CTreeNode* pNode, const CTreeNode* pGone,
                           const CTreeNode* pHolder);
    // The subtree at pNode, at depth nDepth, moved one level up in the count of each depth.
    void LiftLevels(const CTreeNode* pNode, std::uint32_t nDepth);
    // Finds the height in a walk and returns it; with bCount, counts every subtree (the nodes
    // carry payloads) and the nodes at each depth too.
    std::uint32_t Survey(bool bCount);

    // One end of the tree: the node of its least or greatest key, and that node's depth.
    struct End {
        CTreeNode* pNode = nullptr;
        std::uint32_t nDepth = 0;
    };
    // Whether both ends are known, and still ends.
    bool EndsKnown() const {
        return m_least.pNode != nullptr && m_greatest.pNode != nullptr &&
               m_least.pNode->m_pSmaller == nullptr && m_greatest.pNode->m_pGreater == nullptr;
    }
    // Both ends, found from the root when they are not known (after a removal, say) or no
    // longer ends (a node linked below one from outside).
    void FindEnds();
    // An insert at an end: counted again when nKey is the end's key, else a new child there.
    CTreeNode* InsertAtEnd(End& end, std::uint32_t nKey);

    End m_least, m_greatest;
    std::vector<CTreeNode*> m_leastEdge, m_greatestEdge;
    // The edge of the end, now at pNew, a new child of the end's node, longer by it.
    void ExtendEdge(End& end, CTreeNode* pNew);
    // Both ends and their edges forgotten, to be found again from the root.
    void ForgetEnds() {
        m_least = m_greatest = End{};
        m_leastEdge.clear();
        m_greatestEdge.clear();
    }
    bool m_bCounted = false; // the payloads' counts are kept, and m_levels
    // With the counts: how many nodes stand at each depth, the last one not 0.
    std::vector<std::uint32_t> m_levels;
};

// Inline, as every Find, Delete and Insert walks through it.
inline CTreeNode* CSearchTree::Locate(bool bCreate, CTreeNode* pStart, std::uint32_t nKey) {
    if (pStart == nullptr)
        return nullptr;
    // The depth and the last node passed are kept in locals on the way down and stored once;
    // each step takes one of the two links without a branch on the side.
    std::uint32_t nDepth = m_nDepth;
    CTreeNode* pParent = m_pParent;
    CTreeNode* pNode = pStart;
    while (pNode != nullptr && pNode->m_nKey != nKey) {
        ++nDepth;
        pParent = pNode;
        pNode = pNode->m_nKey < nKey ? pNode->m_pGreater : pNode->m_pSmaller;
    }
    m_nDepth = nDepth;
    m_pParent = pParent;
    if (!bCreate)
        return pNode;
    if (pNode != nullptr) {
        m_nKeys += pNode->m_nCount != UINT32_MAX;
        pNode->Count();
        return pNode;
    }
    return LinkNewChild(pParent, nKey, nDepth);
}
