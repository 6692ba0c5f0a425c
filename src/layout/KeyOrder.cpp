#include "layout/KeyOrder.h"

#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <cmath>

namespace layout {

namespace {

// Toward zero, as a conversion to int does.
int Truncated(double v) {
    return static_cast<int>(v);
}

// Walks down from the root with each node's rank, to the node for which toward gives 0: it
// gives -1 for the smaller side, 1 for the greater; at each step passed also calls passed.
template <typename Toward, typename Passed>
std::optional<OrderedPlace> Descend(const CSearchTree& tree, Toward toward, Passed passed) {
    if (tree.m_pRoot == nullptr || !tree.KeepsCounts())
        return std::nullopt;
    CTreeNode* p = tree.m_pRoot;
    std::uint32_t nDepth = 0, nLow = 1, nColumn = CSearchTree::Facing(p) + 1;
    while (p != nullptr) {
        const int nToward = toward(p, nColumn);
        if (nToward == 0)
            return PlacedAt(p, nColumn, nDepth);
        passed(nColumn, nLow, nToward > 0);
        if (nToward < 0) {
            nColumn = SmallerColumn(p, nColumn);
            p = p->m_pSmaller;
        } else {
            nLow = nColumn + 1;
            nColumn = GreaterColumn(p, nColumn);
            p = p->m_pGreater;
        }
        ++nDepth;
    }
    return std::nullopt;
}

const auto kPassed = [](std::uint32_t, std::uint32_t, bool) {};

// The way down to the node of nKey, for Descend.
auto TowardKey(std::uint32_t nKey) {
    return [nKey](const CTreeNode* p, std::uint32_t) {
        return nKey < p->m_nKey ? -1 : nKey > p->m_nKey ? 1 : 0;
    };
}

// The way down to the node in nColumn, for Descend.
auto TowardColumn(std::uint32_t nColumn) {
    return [nColumn](const CTreeNode*, std::uint32_t nAt) {
        return nColumn < nAt ? -1 : nColumn > nAt ? 1 : 0;
    };
}

// The place of the node Descend would stop at with toward, when it is an end the tree knows:
// the least key's in the first column, the greatest key's in the last.
template <typename Toward>
std::optional<OrderedPlace> PlaceAtEnd(const CSearchTree& tree, Toward toward) {
    for (const bool bGreatest : {false, true}) {
        const CSearchTree::EndNode end = tree.KnownEnd(bGreatest);
        const std::uint32_t nColumn = bGreatest ? tree.m_nNodes : 1;
        if (end.pNode != nullptr && toward(end.pNode, nColumn) == 0)
            return PlacedAt(const_cast<CTreeNode*>(end.pNode), nColumn, end.nDepth);
    }
    return std::nullopt;
}

// The place of the node Descend stops at with toward, from a known end without the walk.
template <typename Toward>
std::optional<OrderedPlace> PlaceOf(const CSearchTree& tree, Toward toward) {
    if (!tree.KeepsCounts())
        return std::nullopt;
    if (const std::optional<OrderedPlace> end = PlaceAtEnd(tree, toward))
        return end;
    return Descend(tree, toward, kPassed);
}

} // namespace

std::optional<OrderedPlace> PlaceOfKey(const CSearchTree& tree, std::uint32_t nKey) {
    return PlaceOf(tree, TowardKey(nKey));
}

std::optional<OrderedPlace> PlaceInColumn(const CSearchTree& tree, std::uint32_t nColumn) {
    return PlaceOf(tree, TowardColumn(nColumn));
}

std::uint32_t PreOrderPlace(const CSearchTree& tree, std::uint32_t nKey) {
    // Before a node in pre-order come its ancestors, and the smaller subtree of each one the
    // way down leaves for its greater side: the ranks from that subtree's first to the node's.
    // The least key comes after the way down to it alone, the greatest before its own smaller
    // subtree alone.
    if (tree.KeepsCounts())
        if (const std::optional<OrderedPlace> end = PlaceAtEnd(tree, TowardKey(nKey)))
            return end->nColumn == 1 ? end->nDepth
                                     : tree.m_nNodes - 1 - CSearchTree::Facing(end->pNode);
    std::uint32_t nBefore = 0;
    Descend(tree, TowardKey(nKey),
            [&nBefore](std::uint32_t nColumn, std::uint32_t nLow, bool bGreater) {
                nBefore += 1 + (bGreater ? nColumn - nLow : 0);
            });
    return nBefore;
}

LineEnds LineBetween(double x, double y, double x2, double y2, double r) {
    const double dx = x2 - x, dy = y2 - y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
    const int nStepX = dx > 0 ? 1 : dx < 0 ? -1 : 0, nStepY = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    return LineEnds{Truncated(x + r * ux), Truncated(y + r * uy), Truncated(x2 - r * ux) + nStepX,
                    Truncated(y2 - r * uy) + nStepY};
}

} // namespace layout
