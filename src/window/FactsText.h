#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CSearchTree;

// What the tree's facts window says of the tree and of the key typed, in the window's
// language (code page 1251): its counts, its depth mark and height, its least and greatest
// keys, the key's count and neighbours, its four walks (each list to nMaxKeys keys, with how
// many more there are), and its longest path. Writes the nodes' heights, as Solve does.
std::string FactsText(CSearchTree& tree, std::uint32_t nKey, std::size_t nMaxKeys);
