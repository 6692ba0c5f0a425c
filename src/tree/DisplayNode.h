#pragma once

#include "tree/TreeNode.h"

// A node of the dialog's tree: a CTreeNode that owns a NodeInfo from its construction on.
class CDisplayNode : public CTreeNode {
public:
    explicit CDisplayNode(std::uint32_t nKey);
    ~CDisplayNode() override = default;
};
