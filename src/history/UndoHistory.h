#pragma once

#include "tree/TreeSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// What the window shows of a tree: the tree itself and the node its last redraw lit, which
// an undo lights again so that the picture is the one the user saw.
struct WindowState {
    TreeSnapshot tree;
    bool bLit = false;
    std::uint32_t nLitKey = 0;
    std::size_t Bytes() const { return tree.Bytes(); }
};

// The commands that can be undone, each with the window before and after it. Undo steps back
// and Redo forward; a new step drops every step that was undone. The oldest steps go once
// there are more steps than the limit or they hold more bytes than the limit.
class CUndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    explicit CUndoHistory(std::size_t nMaxSteps = kMaxSteps, std::size_t nMaxBytes = kMaxBytes)
        : m_nMaxSteps(nMaxSteps), m_nMaxBytes(nMaxBytes) {}

    struct Step {
        std::string strWhat; // what the command did, as a listener hears it (1251)
        WindowState before;
        WindowState after;
        std::size_t Bytes() const { return before.Bytes() + after.Bytes() + strWhat.capacity(); }
    };

    void Add(Step step);
    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < m_steps.size(); }
    // The step to undo or redo, which then counts as undone or done; null when there is none.
    const Step* Undo();
    const Step* Redo();

    std::size_t Steps() const { return m_steps.size(); }
    std::size_t Bytes() const { return m_nBytes; }

private:
    std::size_t m_nMaxSteps;
    std::size_t m_nMaxBytes;
    std::deque<Step> m_steps;
    std::size_t m_nDone = 0; // the steps before this one are done, the rest undone
    std::size_t m_nBytes = 0;
};
