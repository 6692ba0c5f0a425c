#pragma once

#include "tree/SearchTree.h"

// The tree the dialog shows: a CSearchTree whose factory makes CDisplayNode objects, so that
// every node carries the heights and the mark that the picture and the path search use.
class CDisplayTree : public CSearchTree {
public:
    ~CDisplayTree() override = default;
    CTreeNode* CreateNode(std::uint32_t nKey) override;
};
