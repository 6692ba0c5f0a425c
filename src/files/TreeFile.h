#pragma once

// A tree as a text file: its keys in pre-order (a node, then its smaller subtree, then its
// greater one), each written as many times as it is counted, one a line, with a final
// newline. Read back as keys and added in the file's order, they build the same tree: the
// same shape and counts.

#include "platform/SafeFile.h"

class CSearchTree;

// The extension a tree file's name gets when it has none, without the dot.
inline constexpr const char* kTreeFileExtension = "keys";

// Writes the tree to the file named pszPath as CSafeFile chooses and replaces it; FALSE with
// the error, and then an old file is as it was.
bool SaveTreeFile(const char* pszPath, const CSearchTree& tree, WriteError* pError);
