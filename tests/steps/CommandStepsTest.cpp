#include "steps/CommandSteps.h"
#include "steps/PseudoCode.h"
#include "steps/StepFrame.h"
#include "support/TreeChecks.h"

#include "facts/TreeWalks.h"
#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "tree/TreeSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using steps::Command;
using steps::Step;
using treecheck::InsertAll;
using treecheck::KeysMarked;
using treecheck::Shape;

namespace {

const std::vector<std::uint32_t> kExample = {50, 25, 75, 10, 30, 60, 90};

// A step as the table writes it: "C50" compares with 50, "N" is not there, "L30" lowers a
// count, "R25" removes, "W75" walks toward the replacement, "P60" takes the place, "I27"
// places the key added.
std::string Written(const steps::CommandSteps& s) {
    std::string out;
    for (const Step& step : s.arrSteps) {
        if (!out.empty())
            out += ' ';
        out += "CNLRWPAMXVI"[step.kind];
        if (step.kind != Step::NotFound)
            out += std::to_string(step.nNode);
    }
    return out;
}

struct SearchCase {
    const char* name;
    std::vector<std::uint32_t> keys;
    Command command;
    std::uint32_t nKey;
    const char* steps;
    const char* lines; // the line of the listing each step lights, from 1
};

class SearchStepsTest : public ::testing::TestWithParam<SearchCase> {};

// The nodes each search compares, from the root down, and what Delete does after: the node
// removed, the walk to the node that takes its place (the least of the greater subtree, else
// the greatest of the smaller), or a count lowered.
TEST_P(SearchStepsTest, StepsFollowTheSearchAndTheRemovalRule) {
    const SearchCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    EXPECT_EQ(Written(steps::SearchSteps(c.command, tree.m_pRoot, c.nKey)), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, SearchStepsTest,
    ::testing::Values(
        SearchCase{"FindThere", kExample, Command::Find, 30, "C50 C25 C30", "3 4 5"},
        SearchCase{"FindMissing", kExample, Command::Find, 27, "C50 C25 C30 N", "3 4 3 6"},
        SearchCase{"FindInEmpty", {}, Command::Find, 5, "N", "6"},
        SearchCase{"AddNew", kExample, Command::Add, 27, "C50 C25 C30 I27", "3 4 3 6"},
        SearchCase{"AddRepeat", kExample, Command::Add, 75, "C50 C75 I75", "4 5 5"},
        SearchCase{"AddToEmpty", {}, Command::Add, 5, "I5", "6"},
        SearchCase{"DeleteLeaf", kExample, Command::Delete, 10, "C50 C25 C10 R10", "1 1 1 4"},
        SearchCase{"DeleteRoot", kExample, Command::Delete, 50, "C50 R50 W75 P60", "1 5 5 7"},
        SearchCase{"DeleteNextIsChild", kExample, Command::Delete, 25, "C50 C25 R25 P30",
                   "1 1 5 7"},
        SearchCase{"DeleteSmallerOnly",
                   {50, 25, 10, 20, 15},
                   Command::Delete,
                   25,
                   "C50 C25 R25 W10 P20",
                   "1 1 6 6 7"},
        SearchCase{"DeleteCounted", {50, 25, 25}, Command::Delete, 25, "C50 C25 L25", "1 1 3"},
        SearchCase{"DeleteMissing", kExample, Command::Delete, 99, "C50 C75 C90 N", "1 1 1 2"}),
    [](const auto& info) { return info.param.name; });

// The line of the command's listing each step carries out: the way a comparison goes, and
// the case of a removal (a leaf, a greater subtree's least key, a smaller one's greatest).
TEST_P(SearchStepsTest, EachStepLightsItsLineOfTheListing) {
    const SearchCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    const steps::CommandSteps s = steps::SearchSteps(c.command, tree.m_pRoot, c.nKey);
    std::string lines;
    for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
        const std::size_t nLine = steps::PseudoCodeLine(s, i);
        ASSERT_LT(nLine, steps::PseudoCode(s).size());
        lines += (lines.empty() ? "" : " ") + std::to_string(nLine + 1);
    }
    EXPECT_EQ(lines, c.lines);
}

// Solve lights the apex, its mark, then the marks below it; each walk its visit's line.
TEST(PseudoCode, SolveAndTheWalksLightTheirLines) {
    CDisplayTree tree;
    InsertAll(tree, kExample);
    const steps::CommandSteps solve = steps::SolveSteps(path::Solve(tree.m_pRoot));
    ASSERT_GE(solve.arrSteps.size(), 3u);
    EXPECT_EQ(steps::PseudoCodeLine(solve, 0), 1u);
    EXPECT_EQ(steps::PseudoCodeLine(solve, 1), 2u);
    EXPECT_EQ(steps::PseudoCodeLine(solve, 2), 3u);
    const std::pair<steps::WalkOrder, std::size_t> walks[] = {{steps::WalkOrder::InOrder, 2},
                                                              {steps::WalkOrder::PreOrder, 1},
                                                              {steps::WalkOrder::PostOrder, 3},
                                                              {steps::WalkOrder::Levels, 2}};
    for (const auto& [order, nLine] : walks) {
        const steps::CommandSteps walk = steps::WalkSteps({50, 25}, order);
        EXPECT_EQ(steps::PseudoCodeLine(walk, 1), nLine);
        EXPECT_GE(steps::PseudoCode(walk).size(), 4u);
        EXPECT_LE(steps::PseudoCode(walk).size(), 12u);
    }
    const steps::CommandSteps removal = steps::RemovalSteps({50});
    EXPECT_EQ(steps::PseudoCodeLine(removal, 0), 1u);
}

// The frame of a step: the tree before the command with the step's node lit, nothing else.
TEST(StepFrame, LightsTheNodeOfTheStepInTheTreeBefore) {
    CDisplayTree tree;
    InsertAll(tree, kExample);
    tree.Locate(false, tree.m_pRoot, 90)->m_pInfo->nMark = MARK_PATH;
    tree.m_pParent = nullptr;
    const TreeSnapshot before = TakeSnapshot(tree);
    const steps::CommandSteps s = steps::SearchSteps(Command::Delete, tree.m_pRoot, 50);
    for (const Step& step : s.arrSteps) {
        CDisplayTree frame;
        steps::BuildFrame(frame, before, s, step);
        EXPECT_EQ(KeysMarked(frame.m_pRoot, MARK_HIGHLIGHT),
                  std::vector<std::uint32_t>{step.nNode});
        EXPECT_EQ(KeysMarked(frame.m_pRoot, MARK_PATH), std::vector<std::uint32_t>{90});
        EXPECT_EQ(Shape(frame.m_pRoot), Shape(tree.m_pRoot));
    }
}

// A Find's frames made in place in the tree after it (the node found taken off the path)
// are the frames made from the tree before it, and the tree is the tree after at the end.
TEST(StepFrame, FindsFramesInPlaceAreTheFramesOfTheTreeBefore) {
    for (const std::uint32_t nKey : {90u, 60u, 50u, 42u}) {
        CDisplayTree tree;
        InsertAll(tree, kExample);
        for (const std::uint32_t nMarked : {50u, 75u, 90u})
            tree.Locate(false, tree.m_pRoot, nMarked)->m_pInfo->nMark = MARK_PATH;
        tree.m_pParent = nullptr;
        const TreeSnapshot before = TakeSnapshot(tree);
        const steps::CommandSteps s = steps::SearchSteps(Command::Find, tree.m_pRoot, nKey);
        EXPECT_EQ(s.bFoundOnPath, nKey == 90 || nKey == 50) << nKey;
        if (CTreeNode* pFound = tree.Locate(false, tree.m_pRoot, nKey))
            pFound->m_pInfo->nMark = MARK_NONE; // lit, then drawn: off the path
        tree.m_pParent = nullptr;
        const TreeSnapshot after = TakeSnapshot(tree);
        ASSERT_TRUE(steps::CFrameInPlace::Fits(s));
        for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
            const Step& step = s.arrSteps[i];
            CDisplayTree frame;
            steps::BuildFrame(frame, before, s, step);
            steps::MarkTrail(frame, s, i);
            {
                const steps::CFrameInPlace inPlace(tree, s, i);
                EXPECT_TRUE(TakeSnapshot(tree) == TakeSnapshot(frame)) << nKey;
            }
            EXPECT_TRUE(TakeSnapshot(tree) == after) << nKey;
        }
    }
}

// Solve's steps: the apex, then the nodes Solve marks in the order it marks them; each frame
// has the marks of the steps before it, and the last has all of Solve's marks. The path's
// length, ends and apex are told; a tie marks only part of the path, and says so.
TEST(SolveSteps, MarksInSolvesOrderWithItsEnds) {
    struct Case {
        std::vector<std::uint32_t> keys;
        std::uint32_t nLength, nEnd1, nEnd2, nApex;
        bool bPartial;
    } cases[] = {
        // The marking stops where both sides are as tall: 50, 25 and 75 of a path of five.
        {kExample, 4, 10, 60, 50, true},
        {{1, 2, 3, 4}, 3, 1, 4, 1, false},
        {{4, 3, 2, 1}, 3, 1, 4, 4, false},
        {{50, 25, 75, 10, 30}, 3, 10, 75, 50, true},
        {{50, 25, 75, 10, 5}, 4, 5, 75, 50, false},
        // Two apexes as long: only the chain from the first is marked.
        {{50, 25, 75, 10, 30, 5, 27, 35}, 4, 5, 27, 25, true},
    };
    for (const Case& c : cases) {
        CDisplayTree tree;
        InsertAll(tree, c.keys);
        const TreeSnapshot before = TakeSnapshot(tree);
        const path::LongestPath best = path::Solve(tree.m_pRoot);
        ASSERT_NE(best.pBest, nullptr);
        const steps::CommandSteps s = steps::SolveSteps(best);
        EXPECT_EQ(s.nLength, c.nLength);
        EXPECT_EQ(s.nEnd1, c.nEnd1);
        EXPECT_EQ(s.nEnd2, c.nEnd2);
        EXPECT_EQ(s.nApex, c.nApex);
        EXPECT_EQ(s.bPartial, c.bPartial);
        ASSERT_EQ(s.arrSteps.size(), s.arrApplied.size() + 1);
        EXPECT_EQ(s.arrSteps[0].kind, Step::Apex);
        std::vector<std::uint32_t> marked = s.arrApplied;
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, KeysMarked(tree.m_pRoot, MARK_PATH));
        for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
            CDisplayTree frame;
            steps::BuildFrame(frame, before, s, s.arrSteps[i]);
            std::vector<std::uint32_t> want(s.arrApplied.begin(), s.arrApplied.begin() + i);
            // The node lit is marked as lit, over its path mark.
            std::erase(want, s.arrSteps[i].nNode);
            std::sort(want.begin(), want.end());
            EXPECT_EQ(KeysMarked(frame.m_pRoot, MARK_PATH), want);
            EXPECT_EQ(KeysMarked(frame.m_pRoot, MARK_HIGHLIGHT),
                      std::vector<std::uint32_t>{s.arrSteps[i].nNode});
        }
    }
}

// Delete selected on random solved trees: a step for each node the removal takes, in its
// order; each frame is the tree with the removals before it, and all of them together give
// the tree the command leaves.
TEST(RemovalSteps, FramesReplayTheRemovalOnRandomTrees) {
    std::mt19937 random(36);
    for (int nTree = 0; nTree < 200; ++nTree) {
        CDisplayTree tree;
        const int nKeys = 2 + static_cast<int>(random() % 40);
        for (int i = 0; i < nKeys; ++i)
            tree.Insert(random() % 60);
        path::Solve(tree.m_pRoot);
        const TreeSnapshot before = TakeSnapshot(tree);
        std::vector<std::uint32_t> removed;
        path::RemoveMarked(tree, tree.m_pRoot, &removed);
        const steps::CommandSteps s = steps::RemovalSteps(removed);
        ASSERT_EQ(s.arrSteps.size(), removed.size());
        for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
            EXPECT_EQ(s.arrSteps[i].kind, Step::Removed);
            EXPECT_EQ(s.arrSteps[i].nApplied, i);
        }
        CDisplayTree all;
        steps::BuildFrame(all, before, s, Step{Step::NotFound, 0, std::uint32_t(removed.size())});
        EXPECT_EQ(Shape(all.m_pRoot, true), Shape(tree.m_pRoot, true)) << nTree;
    }
}

// Random searches against a search from the root written plainly: the same nodes compared.
TEST(SearchSteps, RandomSearchesCompareThePathFromTheRoot) {
    std::mt19937 random(37);
    for (int nTree = 0; nTree < 200; ++nTree) {
        CDisplayTree tree;
        for (int i = 0; i < 30; ++i)
            tree.Insert(random() % 100);
        const std::uint32_t nKey = random() % 100;
        std::string want;
        const CTreeNode* p = tree.m_pRoot;
        for (; p != nullptr; p = p->m_nKey < nKey ? p->m_pGreater : p->m_pSmaller) {
            want += (want.empty() ? "C" : " C") + std::to_string(p->m_nKey);
            if (p->m_nKey == nKey)
                break;
        }
        EXPECT_EQ(Written(steps::SearchSteps(Command::Add, tree.m_pRoot, nKey)),
                  want + (want.empty() ? "I" : " I") + std::to_string(nKey));
        EXPECT_EQ(Written(steps::SearchSteps(Command::Find, tree.m_pRoot, nKey)),
                  p == nullptr ? want + " N" : want);
    }
}

// The trail of each step's frame, against the steps written plainly: a search's frame marks
// the unmarked nodes of the steps before it but its own node; a walk's, those it visited
// before. Solve and Delete selected leave none.
TEST(StepFrames, TheTrailIsTheWayTheCommandCame) {
    std::mt19937 random(39);
    for (int nTree = 0; nTree < 200; ++nTree) {
        CDisplayTree tree;
        for (int i = 0; i < 30; ++i)
            tree.Insert(random() % 60);
        for (int i = 0; i < 3; ++i) // a few marks, which keep their colour
            if (CTreeNode* p = tree.Locate(false, tree.m_pRoot, random() % 60))
                p->m_pInfo->nMark = MARK_PATH;
        tree.m_pParent = nullptr;
        const TreeSnapshot before = TakeSnapshot(tree);
        const std::vector<std::uint32_t> marked = KeysMarked(tree.m_pRoot, MARK_PATH);
        const Command commands[] = {Command::Find, Command::Add, Command::Delete, Command::Walk,
                                    Command::Solve};
        const Command command = commands[nTree % std::size(commands)];
        steps::CommandSteps s;
        if (command == Command::Walk) {
            std::vector<std::uint32_t> keys;
            const auto walk = static_cast<steps::WalkOrder>(random() % 4);
            for (const facts::Visit& visit : facts::WalkNodes(tree.m_pRoot, walk))
                keys.push_back(visit.pNode->m_nKey);
            s = steps::WalkSteps(keys, walk);
        } else if (command == Command::Solve) {
            s = steps::SolveSteps(path::Solve(tree.m_pRoot));
        } else {
            s = steps::SearchSteps(command, tree.m_pRoot, random() % 60);
        }
        steps::CStepFrames frames;
        for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
            std::vector<std::uint32_t> want;
            for (std::size_t j = 0; j < i && steps::LeavesTrail(command); ++j) {
                const std::uint32_t nKey = s.arrSteps[j].nNode;
                const bool bLit = s.arrSteps[i].kind != Step::NotFound;
                if (!(bLit && nKey == s.arrSteps[i].nNode) &&
                    s.arrSteps[j].kind != Step::NotFound &&
                    !std::binary_search(marked.begin(), marked.end(), nKey))
                    want.push_back(nKey);
            }
            std::sort(want.begin(), want.end());
            want.erase(std::unique(want.begin(), want.end()), want.end());
            if (steps::CFrameInPlace::Fits(s)) {
                const steps::CFrameInPlace inPlace(tree, s, i);
                EXPECT_EQ(KeysMarked(tree.m_pRoot, MARK_TRAIL), want) << nTree << " step " << i;
            } else {
                EXPECT_EQ(KeysMarked(frames.Frame(before, s, i).m_pRoot, MARK_TRAIL), want)
                    << nTree << " step " << i;
            }
        }
        frames.Unlight();
        EXPECT_TRUE(KeysMarked(tree.m_pRoot, MARK_TRAIL).empty()) << "gone with the frames";
    }
}

// Frames made one from another, in any order of steps (on, back, jumps, the same again), are
// the frames made from the tree before each time: on random trees, for Solve, Delete selected
// (repeated keys among the removed), Delete, Add, and Add of several keys. A redraw clears
// the light between frames.
TEST(StepFrames, FramesFromOneAnotherAreTheFramesFromTheTreeBefore) {
    std::mt19937 random(38);
    for (int nTree = 0; nTree < 300; ++nTree) {
        CDisplayTree tree;
        const int nKeys = 2 + static_cast<int>(random() % 40);
        for (int i = 0; i < nKeys; ++i)
            tree.Insert(random() % 50);
        TreeSnapshot before;
        steps::CommandSteps s;
        switch (nTree % 5) {
        case 0:
            before = TakeSnapshot(tree);
            s = steps::SolveSteps(path::Solve(tree.m_pRoot));
            break;
        case 4: // Add of several keys, repeats among them, each from the tree after the last
            before = TakeSnapshot(tree);
            s.command = Command::Add;
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t nKey = random() % 50;
                steps::AddKeySteps(s, tree.m_pRoot, nKey);
                tree.Insert(nKey);
            }
            break;
        case 1: {
            path::Solve(tree.m_pRoot);
            before = TakeSnapshot(tree);
            std::vector<std::uint32_t> removed;
            path::RemoveMarked(tree, tree.m_pRoot, &removed);
            s = steps::RemovalSteps(removed);
            break;
        }
        default:
            before = TakeSnapshot(tree);
            s = steps::SearchSteps(nTree % 5 == 2 ? Command::Delete : Command::Add, tree.m_pRoot,
                                   random() % 50);
            break;
        }
        if (s.arrSteps.empty())
            continue;
        steps::CStepFrames frames;
        for (int nMove = 0; nMove < 25; ++nMove) {
            const std::size_t i = random() % s.arrSteps.size();
            const Step& step = s.arrSteps[i];
            CDisplayTree want;
            steps::BuildFrame(want, before, s, step);
            steps::MarkTrail(want, s, i);
            CSearchTree& got = frames.Frame(before, s, i);
            ASSERT_TRUE(TakeSnapshot(got) == TakeSnapshot(want)) << nTree << " step " << i;
            // Drawn: the light is gone from the node, and comes back as the frame's mark; the
            // trail is gone from some nodes, and frames.Unlight takes it from the rest.
            if (CTreeNode* pLit = got.Locate(false, got.m_pRoot, step.nNode);
                pLit != nullptr && step.kind != Step::NotFound &&
                pLit->m_pInfo->nMark == MARK_HIGHLIGHT)
                pLit->m_pInfo->nMark = MARK_NONE;
            got.m_pParent = nullptr;
            if (got.m_pRoot != nullptr && got.m_pRoot->m_pInfo->nMark == MARK_TRAIL)
                got.m_pRoot->m_pInfo->nMark = MARK_NONE;
            frames.Unlight();
            CDisplayTree unlit;
            steps::BuildFrame(unlit, before, s, Step{Step::NotFound, 0, step.nApplied});
            ASSERT_TRUE(TakeSnapshot(got) == TakeSnapshot(unlit)) << nTree << " step " << i;
        }
    }
}

} // namespace
