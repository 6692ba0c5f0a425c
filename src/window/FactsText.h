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

// The longest path in words, as the facts window and a screen reader tell it (1251).
std::string LongestPathText(std::uint32_t nLength, std::uint32_t nEnd1, std::uint32_t nEnd2,
                            std::uint32_t nApex);
