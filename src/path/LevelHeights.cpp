#include "path/LevelHeights.h"

#include "tree/NodeInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace path {

namespace {

// How many nodes ahead of the one in hand are fetched.
constexpr std::size_t kAhead = 16;

// A node in the level order, with its children by their places in that order (0 for none:
// the root, at 0, is nobody's child), read once the node is reached.
struct Placed {
    CTreeNode* pNode;
    std::uint32_t nSmaller = 0, nGreater = 0;
};

} // namespace

// Every node of the greatest length lies on one downward chain: two nodes of length L with
// neither below the other would have a common ancestor whose two subtrees are each at least
// L / 2 + 1 tall, a longer path. Post-order visits the deepest of that chain first, and so
// does the level order read backwards, each level after the ones below it. Running the same
// comparison as the post-order pass over the nodes in that order therefore keeps the same
// apex, and a tie exactly when another node has the greatest length.
HeightPass ComputeHeightsByLevels(CTreeNode* pRoot,
                                  const std::function<void(const CTreeNode*)>& visit) {
    if (pRoot == nullptr)
        return {};
    std::vector<Placed> order{{pRoot}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size())
            CTreeNode::Prefetch(order[i + kAhead].pNode);
        const CTreeNode* pNode = order[i].pNode;
        if (visit)
            visit(pNode);
        // By place, not by reference: a push may move the order.
        if (pNode->m_pSmaller != nullptr) {
            order[i].nSmaller = static_cast<std::uint32_t>(order.size());
            order.push_back({pNode->m_pSmaller});
        }
        if (pNode->m_pGreater != nullptr) {
            order[i].nGreater = static_cast<std::uint32_t>(order.size());
            order.push_back({pNode->m_pGreater});
        }
    }

    // Heights in nodes by place, each level after the ones below it; place 0 stands for "no
    // child" and is the root's, written last.
    std::vector<std::uint32_t> heights(order.size(), 0);
    const auto heightAt = [&](std::uint32_t nPlace) { return nPlace != 0 ? heights[nPlace] : 0; };
    LongestPath best;
    std::size_t nBest = 0;
    for (std::size_t i = order.size(); i-- > 0;) {
        const Placed& placed = order[i];
        const std::uint32_t nSmaller = heightAt(placed.nSmaller);
        const std::uint32_t nGreater = heightAt(placed.nGreater);
        Compare(placed.pNode, nSmaller + nGreater, best);
        if (best.pBest == placed.pNode)
            nBest = i;
        heights[i] = 1 + std::max(nSmaller, nGreater);
    }

    // The payloads get their heights where the path is read from them: at the apex and down
    // each of its sides the way a longest path goes on (the taller side, the smaller where
    // both are as tall), which is also every node the marking's chains pass.
    const auto writeHeights = [&](std::size_t nPlace) {
        const Placed& placed = order[nPlace];
        NodeInfo& info = *placed.pNode->m_pInfo;
        info.nSmallerHeight = heightAt(placed.nSmaller);
        info.nGreaterHeight = heightAt(placed.nGreater);
        return info.nGreaterHeight > info.nSmallerHeight ? placed.nGreater : placed.nSmaller;
    };
    if (best.pBest != nullptr) {
        writeHeights(nBest);
        for (std::uint32_t nSide : {order[nBest].nSmaller, order[nBest].nGreater})
            for (std::uint32_t nPlace = nSide; nPlace != 0;)
                nPlace = writeHeights(nPlace);
    }
    return HeightPass{heights[0], best};
}

} // namespace path
