#pragma once

#include "tree/NodePool.h"

#include <cstddef>
#include <cstdint>

struct NodeInfo;

// One key of a search tree with its multiplicity. A plain record: the tree and its users
// read and link the fields directly. The node owns its payload record, never its children.
class CTreeNode {
public:
    explicit CTreeNode(std::uint32_t nKey);
    virtual ~CTreeNode();

    CTreeNode(const CTreeNode&) = delete;
    CTreeNode& operator=(const CTreeNode&) = delete;

    // Nodes of every kind come from the node pools; the sized delete is given the size of
    // the node's own class through the virtual destructor.
    static void* operator new(std::size_t nBytes) { return nodepool::Allocate(nBytes); }
    static void operator delete(void* p, std::size_t nBytes) noexcept {
        nodepool::Release(p, nBytes);
    }

    // The two links follow the key without padding, so that a node takes 40 bytes and the
    // nodes a walk reads share fewer cache lines. They are read and assigned like any field;
    // GCC refuses a pointer or a reference to one, as it may be unaligned.
    std::uint32_t m_nKey;
    [[gnu::packed]] CTreeNode* m_pGreater = nullptr; // keys greater than m_nKey; drawn right
    [[gnu::packed]] CTreeNode* m_pSmaller = nullptr; // keys smaller than m_nKey; drawn left
    std::uint32_t m_nCount = 1;  // insertions of the key not yet undone by a removal
    NodeInfo* m_pInfo = nullptr; // payload, owned; null for a plain node

    // Asks for the node's fields ahead of their reading: both cache lines, as a node's 40
    // bytes may straddle two. Inlined where it is called: as a call of its own, which has no
    // effect the compiler counts, it may be dropped.
    [[gnu::always_inline]] static void Prefetch(const CTreeNode* pNode) {
        __builtin_prefetch(pNode);
        __builtin_prefetch(reinterpret_cast<const char*>(pNode + 1) - 1);
    }

    // One more insertion of the key; the count stops at its largest rather than wrap to 0.
    void Count() {
        if (m_nCount != UINT32_MAX)
            ++m_nCount;
    }
};
