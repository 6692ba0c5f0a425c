#pragma once

#include "tree/TreeSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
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
// are the same in both), as it was and as it became, or two such runs one after the other;
// and the depth mark and the lit node. The runs of a change of one node (a key added, say)
// are kept in place, longer ones on the heap.
class StateChange {
public:
    StateChange() : m_one{} {}
    ~StateChange();
    StateChange(StateChange&& other) noexcept;
    StateChange& operator=(StateChange&& other) noexcept;
    StateChange(const StateChange&) = delete;
    StateChange& operator=(const StateChange&) = delete;

    static StateChange Between(const WindowState& before, const WindowState& after);
    // What the window shows besides its nodes: the depth mark and the lit node.
    struct Around {
        std::uint32_t nMaxDepth;
        bool bLit;
        std::uint32_t nLitKey;
    };
    // The change of a command that added a node at nAt in pre-order (pBefore null), or changed
    // the one there from *pBefore, and no other node: what Between gives for its states,
    // without them.
    static StateChange AtOneNode(std::uint32_t nAt, const TreeSnapshot::Node* pBefore,
                                 const TreeSnapshot::Node& after, Around before, Around now);
    // The change of a command that turned the run a of nodes from nAt on in pre-order into the
    // run b, and no other node: what Between gives for its states (the runs' equal ends left
    // out), without them.
    static StateChange OfRuns(std::uint32_t nAt, std::span<const TreeSnapshot::Node> a,
                              std::span<const TreeSnapshot::Node> b, Around before, Around now);
    // The change first and then the change then, made on the state first left, as one: a
    // removal that moves a key from far down changes two nodes far apart, and the nodes
    // between them stay out of it.
    static StateChange Both(StateChange first, StateChange then);
    // Turns the state after the change into the one before it, and back.
    void Undo(WindowState& state) const;
    void Redo(WindowState& state) const;
    // The memory the change holds, itself and on the heap.
    std::size_t Bytes() const;

private:
    using Node = TreeSnapshot::Node;
    // The run before the change, then the run after it; with two runs, the first's.
    const Node* Nodes() const { return m_nNodes > 1 ? m_pMany : &m_one; }
    // With two runs the first run's nodes come first, then the second's, then the second's
    // first place and its numbers of nodes before and after, kept in a node's room.
    const Node& SecondRun() const { return m_pMany[m_nNodes - 1]; }
    std::uint32_t SecondNodes() const {
        return m_bTwoRuns ? SecondRun().nCount + SecondRun().nMark : 0;
    }
    std::uint32_t FirstNodes() const { return m_nNodes - (m_bTwoRuns ? 1 + SecondNodes() : 0); }
    Around AroundBefore() const { return {m_nDepthBefore, m_bLitBefore, m_nLitKeyBefore}; }
    Around AroundAfter() const { return {m_nDepthAfter, m_bLitAfter, m_nLitKeyAfter}; }
    void SetAround(Around before, Around now);

    union {
        Node m_one;    // the only node of the runs
        Node* m_pMany; // their nodes, owned, when there are more
    };
    std::uint32_t m_nNodes = 0;
    std::uint32_t m_nFirst = 0;
    std::uint32_t m_nBefore = 0; // how many of the nodes are the run before the change
    std::uint32_t m_nDepthBefore = 0, m_nDepthAfter = 0;
    std::uint32_t m_nLitKeyBefore = 0, m_nLitKeyAfter = 0;
    bool m_bLitBefore = false, m_bLitAfter = false;
    bool m_bTwoRuns = false;
};

// What a step did, as a listener hears it (1251): a text of its own, or a format with one key
// for %1 (a translation, which lives as long as the program), kept without a copy.
class CStepText {
public:
    CStepText() = default;
    CStepText(std::string text);    // NOLINT: any text is a step's text, copied
    CStepText(const char* pszText); // NOLINT: as a std::string

    CStepText(const char* pszFormat, std::uint32_t nKey) : m_psz(pszFormat), m_nKey(nKey) {}
    ~CStepText();
    CStepText(CStepText&& other) noexcept;
    CStepText& operator=(CStepText&& other) noexcept;
    CStepText(const CStepText&) = delete;
    CStepText& operator=(const CStepText&) = delete;

    std::string Text() const;
    std::size_t HeapBytes() const;

private:
    const char* m_psz = ""; // the format, or the text, owned
    std::uint32_t m_nKey = 0;
    bool m_bOwned = false;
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
        StateChange change;
        CStepText what; // what the command did
        std::size_t Bytes() const {
            return sizeof *this - sizeof change + change.Bytes() + what.HeapBytes();
        }
    };

    // A command that changed the state from before to after.
    void Add(CStepText what, const WindowState& before, const WindowState& after);
    // A command and what it changed.
    void Add(CStepText what, StateChange change);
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
