#include "support/TreeChecks.h"
#include "tree/TreeSnapshot.h"

#include <map>
#include <random>

namespace {

// Where the keys of a stream come from.
enum class Keys { Random, Rising, Falling, AllEqual };

// Runs a seeded stream of inserts, searches and removals on the tree and on a std::map of
// counts side by side, and compares them after every step. Random keys lie in 0..nKeyRange,
// a third of them repeats of earlier ones; the ordered streams step through the range.
void RunAgainstModel(std::uint32_t nSeed, std::uint32_t nKeyRange, int nSteps,
                     Keys keys = Keys::Random) {
    std::mt19937 rng(nSeed);
    std::uniform_int_distribution<std::uint32_t> anyKey(0, nKeyRange);
    std::vector<std::uint32_t> used;
    std::uint32_t nNext = 0;
    auto pickKey = [&]() -> std::uint32_t {
        switch (keys) {
        case Keys::Rising:
            return nNext++ % (nKeyRange + 1);
        case Keys::Falling:
            return nKeyRange - nNext++ % (nKeyRange + 1);
        case Keys::AllEqual:
            return nKeyRange;
        case Keys::Random:
            break;
        }
        if (!used.empty() && rng() % 3 == 0)
            return used[rng() % used.size()];
        std::uint32_t nKey = anyKey(rng);
        used.push_back(nKey);
        return nKey;
    };

    // The tree keeps its counts from the start, and again after each time it forgot them.
    CDisplayTree tree;
    ASSERT_TRUE(tree.KeepCounts());
    // The same operations by plain walks from the root: the tree's shape must be this one's.
    CDisplayTree walked;
    std::map<std::uint32_t, std::uint32_t> model;
    std::uint32_t nMaxDepth = 0;
    for (int nStep = 0; nStep < nSteps; ++nStep) {
        const std::uint32_t nKey = pickKey();
        switch (rng() % 3) {
        case 0: {
            CTreeNode* pNode = tree.Insert(nKey);
            ++model[nKey];
            ASSERT_NE(pNode, nullptr);
            ASSERT_EQ(pNode->m_nKey, nKey);
            ASSERT_EQ(pNode->m_nCount, model[nKey]);
            nMaxDepth = std::max(nMaxDepth, tree.m_nDepth);
            walked.m_nDepth = 0;
            if (walked.m_pRoot == nullptr)
                walked.m_pRoot = walked.CreateNode(nKey);
            else
                walked.Locate(true, walked.m_pRoot, nKey);
            ASSERT_EQ(tree.m_nDepth, walked.m_nDepth) << "the depth a walk reaches";
            break;
        }
        case 1: {
            CTreeNode* pNode = tree.Locate(false, tree.m_pRoot, nKey);
            ASSERT_EQ(pNode != nullptr, model.count(nKey) == 1);
            break;
        }
        default: {
            tree.m_pParent = nullptr;
            const std::uint8_t nResult = tree.Remove(tree.Locate(false, tree.m_pRoot, nKey));
            walked.m_pParent = nullptr;
            walked.Remove(walked.Locate(false, walked.m_pRoot, nKey));
            auto it = model.find(nKey);
            const int nExpected = it == model.end() ? 0 : it->second > 1 ? 1 : 2;
            ASSERT_EQ(nResult, nExpected);
            if (it != model.end() && --it->second == 0)
                model.erase(it);
            break;
        }
        }
        // Now and then the tree is put back from a copy of itself, as an undo does, or
        // forgets its counts, as before many removals; it counts again later.
        if (rng() % 50 == 0) {
            RestoreSnapshot(tree, TakeSnapshot(tree));
            if (!tree.KeepsCounts() && rng() % 2 == 0) {
                ASSERT_TRUE(tree.KeepCounts());
            }
        } else if (rng() % 50 == 0) {
            tree.ForgetCounts();
        } else if (!tree.KeepsCounts() && rng() % 10 == 0) {
            ASSERT_TRUE(tree.KeepCounts());
        }
        if (tree.KeepsCounts()) {
            treecheck::ExpectFacingCounts(tree.m_pRoot);
        }
        const std::uint32_t nHeight = treecheck::Height(tree.m_pRoot);
        ASSERT_EQ(tree.Height(), nHeight > 0 ? nHeight - 1 : 0) << "step " << nStep;
        ASSERT_EQ(walked.Height(), tree.Height()) << "step " << nStep;
        ASSERT_EQ(treecheck::Counts(tree), model) << "step " << nStep;
        ASSERT_EQ(treecheck::Shape(tree.m_pRoot), treecheck::Shape(walked.m_pRoot))
            << "step " << nStep;
        ASSERT_EQ(tree.m_nNodes, model.size());
        ASSERT_EQ(tree.m_nMaxDepth, nMaxDepth);
        treecheck::ExpectInvariants(tree, true);
        treecheck::ExpectKnownEnds(walked);
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(RandomOps, SmallKeyRangeWithManyRepeats) {
    for (std::uint32_t nSeed = 1; nSeed <= 4; ++nSeed)
        RunAgainstModel(nSeed, 40, 3000);
}

TEST(RandomOps, FullKeyRange) {
    for (std::uint32_t nSeed = 11; nSeed <= 14; ++nSeed)
        RunAgainstModel(nSeed, 4294967295u, 3000);
}

// Ordered and identical streams, the shapes an unbalanced tree handles worst: chains, and
// one node counted up and down.
TEST(RandomOps, OrderedAndIdenticalStreams) {
    for (Keys keys : {Keys::Rising, Keys::Falling, Keys::AllEqual}) {
        SCOPED_TRACE(static_cast<int>(keys));
        RunAgainstModel(21, 500, 3000, keys);
    }
}

} // namespace
