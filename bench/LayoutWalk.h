#pragma once

#include "bench/Paired.h"
#include "platform/WinTypes.h"

#include <vector>

class CTreeNode;

// The layout alone, on a plain tree (no payload) of the same shape: each node put right of
// its level's frontier, its smaller subtree laid out left of it and its greater one two
// columns right, the node halfway between their roots. The walk every redraw must make.
// levels holds a frontier per depth; returns the root's column.
UINT LayoutWalk(const CTreeNode* pRoot, std::vector<UINT>& levels);

// That walk as a workload, over a plain tree of n keys from a generator seeded with nSeed, or
// of the rising chain 0, 1, ..., n - 1.
Workload BareLayoutWalk(long n, unsigned nSeed, bool bChain = false);
