/*
 * Builds key lists in insertion order: three are fixed, and RandomKeys draws its own from a seeded
 * generator, with Below supplying both the picks and the shuffle.
 */
#include "facts/ExampleTrees.h"

#include <random>
#include <unordered_set>

namespace facts {

std::vector<std::uint32_t> WorkedExample() {
    return {50, 25, 75, 10, 30, 60, 90};
}

std::vector<std::uint32_t> RisingChain() {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

std::vector<std::uint32_t> FullTree() {
    return {8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15};
}

namespace {

// A number from 0 to nTop, each as likely, drawn the same way by every standard library.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t nTop) {
    const std::uint64_t nRange = nTop + 1;
    // The range wraps to 0 only when nTop is the largest 64-bit value, and then every draw is
    // already in range.
    if (nRange == 0)
        return random();
    // A multiple of nRange, so the draws kept spread evenly over the remainders.
    const std::uint64_t nLimit = ~std::uint64_t{0} - (~std::uint64_t{0} % nRange);
    for (;;)
        if (const std::uint64_t n = random(); n < nLimit)
            return n % nRange;
}

} // namespace

std::vector<std::uint32_t> RandomKeys(std::uint32_t nCount, std::uint32_t nMax,
                                      std::uint64_t nSeed) {
    std::mt19937_64 random(nSeed);
    // Floyd's choice of distinct keys, then a shuffle for their order.
    std::vector<std::uint32_t> keys;
    keys.reserve(nCount);
    std::unordered_set<std::uint32_t> chosen;
    chosen.reserve(nCount);
    // For 3 keys from 0 to 4, j runs 2, 3, 4: one key for each step. The sum is done in 64 bits
    // because nMax + 1 may not fit in 32.
    const std::uint64_t nFirst = std::uint64_t{nMax} + 1 - nCount;
    for (std::uint64_t j = nFirst; j <= nMax && keys.size() < nCount; ++j) {
        const auto nPick = static_cast<std::uint32_t>(Below(random, j));
        // When the pick is already taken, j stands in for it; j is still free, since earlier steps
        // chose only smaller numbers.
        const std::uint32_t nKey =
            chosen.insert(nPick).second ? nPick : static_cast<std::uint32_t>(j);
        chosen.insert(nKey);
        keys.push_back(nKey);
    }
    for (std::size_t i = keys.size(); i > 1; --i)
        std::swap(keys[i - 1], keys[Below(random, i - 1)]);
    return keys;
}

} // namespace facts
