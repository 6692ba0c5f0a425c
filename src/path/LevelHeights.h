#pragma once

#include "path/LongestPath.h"
#include "tree/TreeNode.h"

#include <functional>

namespace path {

// The height pass that tells the path, as ComputeHeights(pRoot, {}, false) does (the same
// height, apex, length and tie flag), walked by levels instead of in post-order: a walk by
// levels knows the next nodes before it reads them, so a large tree's nodes are fetched many
// at a time instead of one after another. It writes the subtree heights only where the
// path's keys and marks are read from (TallerChild, DeeperChild): the apex and the nodes
// below it that a longest path or a chain of the marking passes. Marks are left as they are;
// visit, when given, sees each node once, by levels.
HeightPass ComputeHeightsByLevels(CTreeNode* pRoot,
                                  const std::function<void(const CTreeNode*)>& visit = {});

} // namespace path
