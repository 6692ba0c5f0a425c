/*
 * Turns one command into the ordered steps that show it, reading the tree but never changing it.
 * SearchSteps follows a key down from the root for Find and Delete, and hands an Add to
 * AddKeySteps, which can be called again on the same CommandSteps for each further key. The Solve,
 * removal and walk builders start from results already worked out. Steps refer to arrApplied by
 * position through nApplied, so the order in which keys enter that list matters to KeyOf and to
 * whoever reads the frames.
 */
#include "steps/CommandSteps.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

namespace steps {

namespace {

// The end of a longest path that comes down into the subtree at pNode.
std::uint32_t DeepestKey(const CTreeNode* pNode) {
    // Stops at the node for which DeeperChild gives none; pNode must not be null, as its key is
    // read at the end.
    while (const CTreeNode* pNext = path::DeeperChild(pNode))
        pNode = pNext;
    return pNode->m_nKey;
}

} // namespace

bool LeavesTrail(Command command) {
    return command == Command::Find || command == Command::Add || command == Command::Delete ||
           command == Command::Walk;
}

std::uint32_t KeyOf(const CommandSteps& steps, std::size_t i) {
    if (steps.command != Command::Add)
        return steps.nKey;
    // With two keys already taken, the third key's comparisons carry 2 and its placing carries 3;
    // both must read arrApplied[2], hence the one taken off for Placed.
    const Step& step = steps.arrSteps[i];
    // A comparison is of the key the tree takes next; the placing, of the one it took.
    const std::uint32_t nKey = step.kind == Step::Placed ? step.nApplied - 1 : step.nApplied;
    return steps.arrApplied[nKey];
}

// Must run before nKey goes into the tree at pRoot: the count stored is the node's present count
// plus one. An empty tree gives the Placed step alone.
void AddKeySteps(CommandSteps& steps, const CTreeNode* pRoot, std::uint32_t nKey) {
    const auto nBefore = static_cast<std::uint32_t>(steps.arrApplied.size());
    const CTreeNode* pNode = pRoot;
    while (pNode != nullptr) {
        steps.arrSteps.push_back({Step::Compare, pNode->m_nKey, nBefore});
        if (pNode->m_nKey == nKey)
            break;
        pNode = pNode->m_nKey < nKey ? pNode->m_pGreater : pNode->m_pSmaller;
    }
    // The last step is the tree after: the new node where the search left the tree, or the
    // key counted again.
    steps.arrCounts.push_back(pNode != nullptr ? pNode->m_nCount + 1 : 1);
    // arrCounts and arrApplied grow by one together, so the same index gives a key and its count.
    steps.arrApplied.push_back(nKey);
    steps.arrSteps.push_back({Step::Placed, nKey, nBefore + 1});
}

CommandSteps SearchSteps(Command command, const CTreeNode* pRoot, std::uint32_t nKey) {
    CommandSteps result;
    result.command = command;
    result.nKey = nKey;
    if (command == Command::Add) {
        AddKeySteps(result, pRoot, nKey);
        return result;
    }
    const CTreeNode* pNode = pRoot;
    while (pNode != nullptr) {
        result.arrSteps.push_back({Step::Compare, pNode->m_nKey});
        // An equal key ends the search with pNode still set; running off the tree leaves it null,
        // which is how the two are told apart below.
        if (pNode->m_nKey == nKey)
            break;
        pNode = pNode->m_nKey < nKey ? pNode->m_pGreater : pNode->m_pSmaller;
    }
    if (pNode == nullptr) {
        result.arrSteps.push_back({Step::NotFound, 0});
        return result;
    }
    // A successful Find ends on the comparison that matched, with no step of its own. The mark is
    // read here, while the node still has it.
    if (command == Command::Find) {
        result.bFoundOnPath = pNode->m_pInfo != nullptr && pNode->m_pInfo->nMark == MARK_PATH;
        return result;
    }
    if (pNode->m_nCount > 1) {
        result.arrSteps.push_back({Step::CountLowered, pNode->m_nKey});
        return result;
    }
    result.arrSteps.push_back({Step::Remove, pNode->m_nKey});
    // The removal's rule: the least key of the greater subtree takes the node's place, or
    // else the greatest of the smaller one; a leaf just goes.
    const CTreeNode* pWalk = nullptr;
    if (pNode->m_pGreater != nullptr) {
        // Each node passed gives a WalkTo and the last one only a Replaces. Removing 50 with
        // greater child 70, whose smaller child is 60, gives Remove 50, WalkTo 70, Replaces 60.
        for (pWalk = pNode->m_pGreater; pWalk->m_pSmaller != nullptr; pWalk = pWalk->m_pSmaller)
            result.arrSteps.push_back({Step::WalkTo, pWalk->m_nKey});
    } else if (pNode->m_pSmaller != nullptr) {
        for (pWalk = pNode->m_pSmaller; pWalk->m_pGreater != nullptr; pWalk = pWalk->m_pGreater)
            result.arrSteps.push_back({Step::WalkTo, pWalk->m_nKey});
    }
    if (pWalk != nullptr)
        result.arrSteps.push_back({Step::Replaces, pWalk->m_nKey});
    return result;
}

CommandSteps SolveSteps(const path::LongestPath& best) {
    const CTreeNode* pApex = best.pBest;
    const std::uint32_t nLength = best.nBestLen;
    CommandSteps result;
    result.command = Command::Solve;
    if (pApex == nullptr)
        return result;
    result.bClearsMarks = true;
    result.nLength = nLength;
    result.nApex = pApex->m_nKey;
    // A side without a child ends at the apex itself, so a lone chain has its apex as one end.
    result.nEnd1 = pApex->m_pSmaller != nullptr ? DeepestKey(pApex->m_pSmaller) : pApex->m_nKey;
    result.nEnd2 = pApex->m_pGreater != nullptr ? DeepestKey(pApex->m_pGreater) : pApex->m_nKey;
    // The marks as Solve sets them, in its order.
    path::ForEachMarked(
        best, [&](const CTreeNode* pNode) { result.arrApplied.push_back(pNode->m_nKey); });
    // A path of 4 edges has 5 nodes; fewer marks than that mean only part of it is marked.
    result.bPartial = result.arrApplied.size() != std::size_t{nLength} + 1;
    result.arrSteps.push_back({Step::Apex, pApex->m_nKey, 0});
    // The count includes the step's own mark, so its frame already shows it.
    for (std::size_t i = 0; i < result.arrApplied.size(); ++i)
        result.arrSteps.push_back(
            {Step::Mark, result.arrApplied[i], static_cast<std::uint32_t>(i + 1)});
    return result;
}

CommandSteps RemovalSteps(std::vector<std::uint32_t> arrRemoved) {
    CommandSteps result;
    result.command = Command::DeleteSelected;
    result.arrApplied = std::move(arrRemoved);
    // Here the count leaves out the step's own key: the node is still in the frame while it is
    // lit.
    for (std::size_t i = 0; i < result.arrApplied.size(); ++i)
        result.arrSteps.push_back(
            {Step::Removed, result.arrApplied[i], static_cast<std::uint32_t>(i)});
    return result;
}

CommandSteps WalkSteps(std::vector<std::uint32_t> arrVisited, WalkOrder walk) {
    CommandSteps result;
    result.command = Command::Walk;
    result.walk = walk;
    // The steps are made before the list is moved into arrApplied, which would leave nothing to
    // loop over.
    for (const std::uint32_t nKey : arrVisited)
        result.arrSteps.push_back({Step::Visited, nKey, 0});
    result.arrApplied = std::move(arrVisited);
    return result;
}

} // namespace steps
