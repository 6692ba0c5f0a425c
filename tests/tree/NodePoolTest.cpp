#include "tree/NodePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

struct Block {
    std::byte* p;
    std::size_t nBytes;
    std::uint32_t nStamp;
};

void Fill(const Block& b) {
    for (std::size_t i = 0; i < b.nBytes; ++i)
        b.p[i] = static_cast<std::byte>(b.nStamp + i);
}

bool Intact(const Block& b) {
    for (std::size_t i = 0; i < b.nBytes; ++i)
        if (b.p[i] != static_cast<std::byte>(b.nStamp + i))
            return false;
    return true;
}

// A seeded stream of takes and gives of every size the tree asks for (and sizes beyond the
// pools'), in which every few hundred steps all blocks go back, so that the pools start over.
// Each live block holds a pattern of its own: a block handed out twice, or a block handed out
// over a live one, shows up as a changed pattern or as overlapping addresses. Every block
// must be aligned for the pointers that nodes and payloads hold.
TEST(NodePool, LiveBlocksNeverShareMemoryAcrossEmptyingThePools) {
    std::mt19937 rng(11);
    const std::size_t sizes[] = {1, 8, 12, 16, 17, 32, 40, 48, 56, 64, 65, 200};
    std::vector<Block> live;
    std::uint32_t nStamp = 0;
    auto give = [&](std::size_t i) {
        ASSERT_TRUE(Intact(live[i])) << "block " << live[i].nStamp;
        nodepool::Release(live[i].p, live[i].nBytes);
        live[i] = live.back();
        live.pop_back();
    };
    for (int nStep = 0; nStep < 60000; ++nStep) {
        if (nStep % 700 == 699) {
            while (!live.empty())
                give(live.size() - 1);
            continue;
        }
        if (live.empty() || rng() % 3 != 0) {
            const std::size_t nBytes = sizes[rng() % std::size(sizes)];
            Block b{static_cast<std::byte*>(nodepool::Allocate(nBytes)), nBytes, ++nStamp};
            ASSERT_NE(b.p, nullptr);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(void*), 0u)
                << nBytes << " bytes";
            Fill(b);
            live.push_back(b);
        } else {
            give(rng() % live.size());
        }
        if (nStep % 97 == 0) {
            std::map<const std::byte*, const Block*> byAddress;
            for (const Block& b : live)
                byAddress.emplace(b.p, &b);
            ASSERT_EQ(byAddress.size(), live.size()) << "a block was handed out twice";
            const Block* pLast = nullptr;
            for (const auto& [p, pBlock] : byAddress) {
                ASSERT_TRUE(pLast == nullptr || pLast->p + pLast->nBytes <= p)
                    << "blocks " << pLast->nStamp << " and " << pBlock->nStamp << " overlap";
                pLast = pBlock;
            }
        }
    }
    while (!live.empty())
        give(live.size() - 1);
}

} // namespace

namespace {

// A big tree's worth of blocks thrown away while a few others stay: Trim gives back every
// chunk that no live block is in, keeps the live blocks as they were, and the pools go on
// handing out blocks as before.
TEST(NodePool, TrimGivesBackTheChunksNoLiveBlockIsIn) {
    nodepool::Trim();
    const std::size_t nBefore = nodepool::HeldBytes();
    std::vector<Block> blocks;
    for (std::uint32_t i = 0; i < 200000; ++i) {
        Block b{static_cast<std::byte*>(nodepool::Allocate(32)), 32, i};
        Fill(b);
        blocks.push_back(b);
    }
    // The first and the last stay, in the first chunk and the one still carved from.
    std::vector<Block> kept{blocks.front(), blocks.back()};
    for (std::size_t i = 1; i + 1 < blocks.size(); ++i)
        nodepool::Release(blocks[i].p, blocks[i].nBytes);
    nodepool::Trim();
    EXPECT_LE(nodepool::HeldBytes(), nBefore + 2 * 64 * 1024);
    for (const Block& b : kept)
        EXPECT_TRUE(Intact(b)) << b.nStamp;
    std::vector<Block> again;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        Block b{static_cast<std::byte*>(nodepool::Allocate(32)), 32, 1000000 + i};
        Fill(b);
        again.push_back(b);
    }
    for (const Block& b : kept)
        EXPECT_TRUE(Intact(b)) << b.nStamp;
    for (const Block& b : again) {
        EXPECT_TRUE(Intact(b)) << b.nStamp;
        nodepool::Release(b.p, b.nBytes);
    }
    for (const Block& b : kept)
        nodepool::Release(b.p, b.nBytes);
}

} // namespace
