#pragma once

#include "tree/TreeSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

// What the window shows of a tree: the tree itself and the node its last redraw lit, which
// an undo lights again so that the picture is the one the user saw.
struct WindowState {
    TreeSnapshot tree;
    bool bLit = false;
    std::uint32_t nLitKey = 0;
    std::size_t Bytes() const { return tree.Bytes(); }
};

// What a command changed of the window's state, kept the size of the change: of the tree's
// nodes in pre-order, the run from nFirst on that differs (the nodes before it and after it
// are the same in both), as it was and as it became; and the depth mark and the lit node.
struct StateChange {
    std::uint32_t nFirst = 0;
    std::uint32_t nBefore = 0; // arrNodes holds the run before the change, then after it
    std::vector<TreeSnapshot::Node> arrNodes;
    std::uint32_t nDepthBefore = 0, nDepthAfter = 0;
    std::uint32_t nLitKeyBefore = 0, nLitKeyAfter = 0;
    bool bLitBefore = false, bLitAfter = false;

    static StateChange Between(const WindowState& before, const WindowState& after);
    // Turns the state after the change into the one before it, and back.
    void Undo(WindowState& state) const;
    void Redo(WindowState& state) const;
    std::size_t Bytes() const { return sizeof *this + arrNodes.capacity() * sizeof arrNodes[0]; }
};

// The commands that can be undone, each with what it changed. Undo steps back and Redo
// forward, from the window's present state; a new step drops every step that was undone.
// The oldest steps go once there are more steps than the limit or they hold more bytes than
// the limit.
class CUndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    explicit CUndoHistory(std::size_t nMaxSteps = kMaxSteps, std::size_t nMaxBytes = kMaxBytes)
        : m_nMaxSteps(nMaxSteps), m_nMaxBytes(nMaxBytes) {}

    struct Step {
        std::string strWhat; // what the command did, as a listener hears it (1251)
        StateChange change;
        std::size_t Bytes() const {
            return sizeof *this - sizeof change + change.Bytes() +
                   (strWhat.capacity() > 15 ? strWhat.capacity() + 1 : 0);
        }
    };

    // A command that changed the state from before to after.
    void Add(std::string strWhat, const WindowState& before, const WindowState& after);
    // A mark the window changed outside any step (Find takes its node off the path): the
    // node at nIndex in pre-order had nMark. Undo and Redo put it back first, so that they
    // give back exactly the states the steps were taken between.
    void AmendMark(std::uint32_t nIndex, std::uint32_t nMark);

    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < m_steps.size(); }
    // Turns the window's present state into the one before the last step done (or after the
    // first undone), which then counts as undone (or done); null when there is none, else
    // the step.
    const Step* Undo(WindowState& state);
    const Step* Redo(WindowState& state);

    std::size_t Steps() const { return m_steps.size(); }
    std::size_t Bytes() const { return m_nBytes; }

private:
    void PutBackAmendments(WindowState& state);

    std::size_t m_nMaxSteps;
    std::size_t m_nMaxBytes;
    std::deque<Step> m_steps;
    std::size_t m_nDone = 0; // the steps before this one are done, the rest undone
    std::size_t m_nBytes = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_amendments; // index, mark before
};
