#pragma once

#include <cstdint>
#include <vector>

// The keys of trees to start from, in the order they are added.
namespace facts {

// The worked example of the tree's drawing: 50 25 75 10 30 60 90.
std::vector<std::uint32_t> WorkedExample();
// Ten rising keys, 1 to 10: a chain.
std::vector<std::uint32_t> RisingChain();
// Fifteen keys, 1 to 15, in the order that fills every level: a full tree of depth 3.
std::vector<std::uint32_t> FullTree();

// nCount distinct keys from 0 to nMax (at least nCount - 1), in random order; the same seed
// gives the same keys in the same order on every machine.
std::vector<std::uint32_t> RandomKeys(std::uint32_t nCount, std::uint32_t nMax,
                                      std::uint64_t nSeed);

} // namespace facts
