#pragma once

// The tree the window had when it last closed, kept in the user's state folder as a tree
// file: $XDG_STATE_HOME/<application id>/last.keys, or ~/.local/state/<application id>/... .

#include "platform/SafeFile.h"

#include <string>

class CSearchTree;

// Where the last tree is kept; empty when the user has no home to keep it in.
std::string LastTreePath();
// Whether there is a last tree file.
bool HasLastTree();
// What tells the last tree file from any other kept there: its device, inode, size and time
// of change; empty when there is none.
std::string LastTreeStamp();

// Keeps the tree as the last one: written when it has two nodes or more, else an old file
// removed. FALSE with the error, and then an old file is as it was.
bool KeepLastTree(const CSearchTree& tree, WriteError* pError);
