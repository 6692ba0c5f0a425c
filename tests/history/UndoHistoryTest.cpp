#include "history/UndoHistory.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Nodes = std::vector<TreeSnapshot::Node>;

WindowState State(Nodes nodes, std::uint32_t nDepth = 0, bool bLit = false,
                  std::uint32_t nLit = 0) {
    WindowState state;
    state.tree.arrNodes = std::move(nodes);
    state.tree.nMaxDepth = nDepth;
    state.bLit = bLit;
    state.nLitKey = nLit;
    return state;
}

bool Same(const WindowState& a, const WindowState& b) {
    return a.tree == b.tree && a.bLit == b.bLit && a.nLitKey == b.nLitKey;
}

// From present, the state after the history's last step: undone, it is before; redone, after.
void ExpectUndoAndRedo(CUndoHistory& history, WindowState present, const WindowState& before,
                       const WindowState& after, int nCase) {
    ASSERT_NE(history.Undo(present), nullptr);
    ASSERT_TRUE(Same(present, before)) << nCase;
    ASSERT_NE(history.Redo(present), nullptr);
    ASSERT_TRUE(Same(present, after)) << nCase;
}

TEST(UndoHistoryTest, KeepsAtMostItsStepsAndBytes) {
    // Steps that change every node of a tree of nKeys: their change holds both runs.
    const auto add = [](CUndoHistory& history, std::uint32_t nKeys) {
        history.Add("", State(Nodes(nKeys, {1, 1, 0})), State(Nodes(nKeys, {2, 1, 0})));
    };
    CUndoHistory history;
    for (int i = 0; i < 1100; ++i)
        add(history, 1);
    EXPECT_EQ(history.Steps(), CUndoHistory::kMaxSteps);
    std::size_t nUndone = 0;
    WindowState present = State(Nodes(1, {2, 1, 0}));
    while (history.Undo(present) != nullptr)
        ++nUndone;
    EXPECT_EQ(nUndone, CUndoHistory::kMaxSteps);

    // The oldest go once the bytes pass the cap; a step larger than the cap is not kept.
    CUndoHistory probe;
    add(probe, 1000);
    const std::size_t nStep = probe.Bytes();
    CUndoHistory small(1000, 10 * nStep);
    for (int i = 0; i < 25; ++i)
        add(small, 1000);
    EXPECT_EQ(small.Steps(), 10u);
    EXPECT_LE(small.Bytes(), 10 * nStep);
    add(small, 20000);
    EXPECT_EQ(small.Steps(), 0u);
    EXPECT_EQ(small.Bytes(), 0u);
    EXPECT_FALSE(small.CanUndo());
}

// A step keeps the run of nodes that differs, not two trees: one node added to a tree of a
// thousand is a step of a node.
TEST(UndoHistoryTest, StepsAreTheSizeOfTheirChange) {
    Nodes nodes;
    for (std::uint32_t k = 0; k < 1000; ++k)
        nodes.push_back({k, 1, 0});
    Nodes more = nodes;
    more.insert(more.begin() + 500, {5000, 1, 0});
    CUndoHistory history;
    history.Add("добавление 5000", State(nodes), State(more, 9, true, 5000));
    EXPECT_LT(history.Bytes(), 128u);
    WindowState present = State(more, 9, true, 5000);
    ASSERT_NE(history.Undo(present), nullptr);
    EXPECT_TRUE(Same(present, State(nodes)));
    ASSERT_NE(history.Redo(present), nullptr);
    EXPECT_TRUE(Same(present, State(more, 9, true, 5000)));
}

// Random pairs of states, changed at their start, middle or end, by runs of any length:
// undo turns the after into the before, redo back, exactly; a mark the window changed
// outside the steps is put back first.
TEST(UndoHistoryTest, RandomChangesUndoAndRedoExactly) {
    std::mt19937 random(37);
    const auto nodes = [&](std::size_t n) {
        Nodes out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({static_cast<std::uint32_t>(random() % 5),
                           static_cast<std::uint32_t>(1 + random() % 2),
                           random() % 2 == 0 ? 0u : 3u});
        return out;
    };
    for (int nCase = 0; nCase < 2000; ++nCase) {
        const Nodes a = nodes(random() % 12);
        Nodes b = a;
        const std::size_t nAt = b.empty() ? 0 : random() % (b.size() + 1);
        const std::size_t nCut = std::min<std::size_t>(random() % 4, b.size() - nAt);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(nAt),
                b.begin() + static_cast<std::ptrdiff_t>(nAt + nCut));
        const Nodes put = nodes(random() % 4);
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(nAt), put.begin(), put.end());
        const auto small = [&](unsigned n) { return static_cast<std::uint32_t>(random() % n); };
        const WindowState before = State(a, small(9), small(2) == 0, small(5));
        const WindowState after = State(b, small(9), small(2) == 0, small(5));
        CUndoHistory history;
        history.Add("", before, after);
        WindowState present = after;
        if (!present.tree.arrNodes.empty() && random() % 3 == 0) {
            const auto nIndex = static_cast<std::uint32_t>(random() % present.tree.arrNodes.size());
            history.AmendMark(nIndex, present.tree.arrNodes[nIndex].nMark);
            present.tree.arrNodes[nIndex].nMark = 7;
        }
        ExpectUndoAndRedo(history, present, before, after, nCase);
    }
}

// The step of a node added or changed, made without the two states, undoes and redoes as the
// one Between makes from them, and holds as many bytes. A tree's keys are distinct, so its
// pre-order lists are too.
TEST(UndoHistoryTest, AStepAtOneNodeIsTheStepBetweenItsStates) {
    std::mt19937 random(51);
    for (int nCase = 0; nCase < 1000; ++nCase) {
        Nodes a;
        for (std::uint32_t k = 0, n = random() % 10; k < n; ++k)
            a.push_back({2 * k, 1 + static_cast<std::uint32_t>(random() % 3),
                         static_cast<std::uint32_t>(random() % 4)});
        const auto nAt = static_cast<std::uint32_t>(random() % (a.size() + 1));
        const bool bNew = nAt == a.size() || random() % 2 == 0;
        Nodes b = a;
        const TreeSnapshot::Node now{bNew ? 2 * nAt + 1 : a[nAt].nKey, bNew ? 1 : a[nAt].nCount + 1,
                                     random() % 2 == 0 ? 0u : 3u};
        if (bNew)
            b.insert(b.begin() + nAt, now);
        else
            b[nAt] = now;
        const StateChange::Around before{static_cast<std::uint32_t>(random() % 5), true, 7};
        const StateChange::Around after{before.nMaxDepth + (bNew ? 1 : 0), true, now.nKey};
        const WindowState stateBefore = State(a, before.nMaxDepth, before.bLit, before.nLitKey);
        const WindowState stateAfter = State(b, after.nMaxDepth, after.bLit, after.nLitKey);
        CUndoHistory byNode, byStates;
        byNode.Add("", StateChange::AtOneNode(nAt, bNew ? nullptr : &a[nAt], now, before, after));
        byStates.Add("", stateBefore, stateAfter);
        EXPECT_EQ(byNode.Bytes(), byStates.Bytes()) << nCase;
        ExpectUndoAndRedo(byNode, stateAfter, stateBefore, stateAfter, nCase);
    }
}

// A removal by copy as two runs: the deleted node's place takes the key of the node that
// goes, and that node's place goes. Undone and redone, it gives both states exactly, holds
// three nodes and a header whatever lies between, and a change of one run stays one.
TEST(UndoHistoryTest, TwoRunsUndoAndRedoInTurn) {
    std::mt19937 random(29);
    CUndoHistory oneNode; // a step of one node, held in place
    oneNode.Add("", State({}), State({{5, 1, 0}}));
    for (int nCase = 0; nCase < 1000; ++nCase) {
        Nodes a;
        for (std::uint32_t k = 0, n = 2 + random() % 40; k < n; ++k)
            a.push_back({k, 1 + static_cast<std::uint32_t>(random() % 3),
                         static_cast<std::uint32_t>(random() % 2 * 3)});
        const auto nAt = static_cast<std::uint32_t>(random() % (a.size() - 1));
        const auto nGone = nAt + 1 + static_cast<std::uint32_t>(random() % (a.size() - 1 - nAt));
        Nodes b = a;
        const TreeSnapshot::Node took{a[nGone].nKey, a[nGone].nCount,
                                      static_cast<std::uint32_t>(random() % 2 * 3)};
        b[nAt] = took;
        b.erase(b.begin() + nGone);
        const StateChange::Around before{4, false, 0}, after{5, true, took.nKey};
        CUndoHistory history;
        history.Add(
            "", StateChange::Both(StateChange::OfRuns(nAt, {&a[nAt], 1}, {&took, 1}, before, after),
                                  StateChange::OfRuns(nGone, {&a[nGone], 1}, {}, after, after)));
        EXPECT_EQ(history.Bytes(), oneNode.Bytes() + 4 * sizeof(TreeSnapshot::Node)) << nCase;
        const WindowState stateBefore = State(a, 4, false, 0);
        const WindowState stateAfter = State(b, 5, true, took.nKey);
        ExpectUndoAndRedo(history, stateAfter, stateBefore, stateAfter, nCase);
    }
    // With nothing in one of them, the other alone, with the arounds of both.
    CUndoHistory history;
    const TreeSnapshot::Node one{7, 1, 0};
    history.Add(
        "", StateChange::Both(StateChange::OfRuns(0, {&one, 1}, {}, {1, true, 7}, {1, false, 0}),
                              StateChange::OfRuns(0, {}, {}, {1, false, 0}, {0, false, 0})));
    WindowState present = State({}, 0);
    ASSERT_NE(history.Undo(present), nullptr);
    EXPECT_TRUE(Same(present, State({one}, 1, true, 7)));
    ASSERT_NE(history.Redo(present), nullptr);
    EXPECT_TRUE(Same(present, State({}, 0)));
}

// A step's text: a format with its key, or a text of its own; either way the step of one
// node is 64 bytes with nothing on the heap for a format.
TEST(UndoHistoryTest, StepTextsAndTheSizeOfAStepOfOneNode) {
    EXPECT_EQ(CStepText("добавление %1", 42).Text(), "добавление 42");
    EXPECT_EQ(CStepText(std::string("открытие «%1»")).Text(), "открытие «%1»");
    EXPECT_EQ(CStepText("удаление %1", 7).HeapBytes(), 0u);
    EXPECT_EQ(CStepText("поиск пути").HeapBytes(), std::string("поиск пути").size() + 1);
    CStepText moved(std::string("x"));
    CStepText taken(std::move(moved));
    EXPECT_EQ(taken.Text(), "x");
    CUndoHistory history;
    history.Add(CStepText("добавление %1", 5), State({}), State({{5, 1, 0}}));
    EXPECT_LE(history.Bytes(), 64u);
    WindowState present = State({{5, 1, 0}});
    const CUndoHistory::Step* pStep = history.Undo(present);
    ASSERT_NE(pStep, nullptr);
    EXPECT_EQ(pStep->what.Text(), "добавление 5");
    EXPECT_TRUE(present.tree.arrNodes.empty());
}

} // namespace
