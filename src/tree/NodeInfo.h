#pragma once

#include "tree/NodePool.h"

#include <cstddef>
#include <cstdint>

// Node marks, as the picture and the longest-path commands see them. The fill colour of a
// node is derived from the numeric value, so the values are fixed; no command sets 2, only
// the frames of its steps.
enum : std::uint32_t {
    MARK_NONE = 0,      // drawn in the canvas background colour
    MARK_HIGHLIGHT = 1, // the node last added or found; cleared once it has been drawn
    MARK_TRAIL = 2,     // a step's frame: passed on the way to the step's node; cleared so too
    MARK_PATH = 3,      // on the marked longest path; survives redraws
};

// What a node of the dialog's tree carries besides its key: the heights (in nodes) of its two
// subtrees, written by the longest-path search, the mark that the picture shows, and a count
// of keys below it from which the tree finds ranks.
struct NodeInfo {
    std::uint32_t nSmallerHeight;
    std::uint32_t nGreaterHeight;
    std::uint32_t nMark;
    // Once the tree keeps its counts: how many keys the node's subtree holds on the side that
    // faces its parent (for a smaller child its greater side, for a greater child its smaller
    // side, for the root its smaller side). It takes the block's spare room.
    std::uint32_t nFacing = 0;

    // Payloads come from a pool of their own, apart from the nodes.
    static void* operator new(std::size_t nBytes) { return nodepool::Allocate(nBytes); }
    static void operator delete(void* p, std::size_t nBytes) noexcept {
        nodepool::Release(p, nBytes);
    }
};
static_assert(sizeof(NodeInfo) == 16);
