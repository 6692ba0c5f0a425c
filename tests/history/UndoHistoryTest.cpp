#include "history/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(UndoHistoryTest, KeepsAtMostItsStepsAndBytes) {
    const auto step = [](std::uint32_t nKeys) {
        CUndoHistory::Step s;
        s.before.tree.arrNodes.resize(nKeys);
        s.after.tree.arrNodes.resize(nKeys);
        return s;
    };
    CUndoHistory history;
    for (int i = 0; i < 1100; ++i)
        history.Add(step(1));
    EXPECT_EQ(history.Steps(), CUndoHistory::kMaxSteps);
    std::size_t nUndone = 0;
    while (history.Undo() != nullptr)
        ++nUndone;
    EXPECT_EQ(nUndone, CUndoHistory::kMaxSteps);

    // The oldest go once the bytes pass the cap; a step larger than the cap is not kept.
    CUndoHistory small(1000, 10 * step(1000).Bytes());
    for (int i = 0; i < 25; ++i)
        small.Add(step(1000));
    EXPECT_EQ(small.Steps(), 10u);
    EXPECT_LE(small.Bytes(), 10 * step(1000).Bytes());
    small.Add(step(20000));
    EXPECT_EQ(small.Steps(), 0u);
    EXPECT_EQ(small.Bytes(), 0u);
    EXPECT_FALSE(small.CanUndo());
}

} // namespace
