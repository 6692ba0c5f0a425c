/*
 * Keeps the steps that undo and redo walk through, each as the run of nodes that differs between
 * two states instead of two whole trees. StateChange finds that run by trimming what the arrays
 * share at both ends, and Splice swaps one side of it for the other. CUndoHistory keeps the steps
 * in order with m_nDone as the border: those before it are done, those from it on can be redone. A
 * change fits only the state it was recorded against, so marks altered between steps are noted
 * with AmendMark and put back before a step is applied.
 */
#include "history/UndoHistory.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

// m_nNodes tells which member is in use: above 1 the nodes are in the owned array m_pMany,
// otherwise there is at most one, in m_one, and nothing to free.
StateChange::~StateChange() {
    if (m_nNodes > 1)
        delete[] m_pMany;
}

// The assignment frees m_pMany when m_nNodes is above 1, so m_nNodes must already start below 2
// here.
StateChange::StateChange(StateChange&& other) noexcept : m_one{} {
    *this = std::move(other);
}

StateChange& StateChange::operator=(StateChange&& other) noexcept {
    if (this == &other)
        return *this;
    if (m_nNodes > 1)
        delete[] m_pMany;
    if (other.m_nNodes > 1)
        m_pMany = other.m_pMany;
    else
        m_one = other.m_one;
    m_nNodes = other.m_nNodes;
    m_nFirst = other.m_nFirst;
    m_nBefore = other.m_nBefore;
    SetAround(other.AroundBefore(), other.AroundAfter());
    m_bTwoRuns = other.m_bTwoRuns;
    other.m_nNodes = 0; // what it held is this one's now
    return *this;
}

std::size_t StateChange::Bytes() const {
    return sizeof *this + (m_nNodes > 1 ? m_nNodes * sizeof(Node) : 0);
}

StateChange StateChange::Between(const WindowState& before, const WindowState& after) {
    const auto& a = before.tree.arrNodes;
    const auto& b = after.tree.arrNodes;
    return OfRuns(0, {a.data(), a.size()}, {b.data(), b.size()},
                  {before.tree.nMaxDepth, before.bLit, before.nLitKey},
                  {after.tree.nMaxDepth, after.bLit, after.nLitKey});
}

// A null pBefore stands for a node that was not there: the change is then an insertion at nAt, and
// undoing it erases the node.
StateChange StateChange::AtOneNode(std::uint32_t nAt, const TreeSnapshot::Node* pBefore,
                                   const TreeSnapshot::Node& after, Around before, Around now) {
    return OfRuns(nAt, {pBefore, pBefore != nullptr ? 1u : 0u}, {&after, 1}, before, now);
}

StateChange StateChange::OfRuns(std::uint32_t nAt, std::span<const Node> a, std::span<const Node> b,
                                Around before, Around now) {
    const std::size_t nShorter = std::min(a.size(), b.size());
    std::size_t nFirst = 0;
    while (nFirst < nShorter && a[nFirst] == b[nFirst])
        ++nFirst;
    std::size_t nSame = 0; // at the ends, after the run that differs
    // The shared end may not reach back into the shared start. For A A against A A A the start
    // takes 2 and leaves 0 to compare here, so the run has 0 nodes before and 1 after; without the
    // bound nBefore would wrap below zero.
    while (nSame < nShorter - nFirst && a[a.size() - 1 - nSame] == b[b.size() - 1 - nSame])
        ++nSame;
    StateChange change;
    const std::size_t nBefore = a.size() - nSame - nFirst, nAfter = b.size() - nSame - nFirst;
    change.m_nFirst = static_cast<std::uint32_t>(nAt + nFirst);
    change.m_nBefore = static_cast<std::uint32_t>(nBefore);
    change.m_nNodes = static_cast<std::uint32_t>(nBefore + nAfter);
    // One block holds both sides, the nodes from before the change and then those from after it,
    // with m_nBefore as the border.
    Node* pNodes = &change.m_one;
    if (change.m_nNodes > 1)
        pNodes = change.m_pMany = new Node[change.m_nNodes];
    std::copy_n(a.begin() + static_cast<std::ptrdiff_t>(nFirst), nBefore, pNodes);
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(nFirst), nAfter, pNodes + nBefore);
    change.SetAround(before, now);
    return change;
}

void StateChange::SetAround(Around before, Around now) {
    m_nDepthBefore = before.nMaxDepth;
    m_nDepthAfter = now.nMaxDepth;
    m_bLitBefore = before.bLit;
    m_bLitAfter = now.bLit;
    m_nLitKeyBefore = before.nLitKey;
    m_nLitKeyAfter = now.nLitKey;
}

// Joins two successive changes into one step. Each must hold a single run, as the extra last node
// describes just one second run. Replacing 1 node by 1 and then inserting 1 gives 2 + 1 + 1 = 4
// nodes, the last one holding 0 before and 1 after.
StateChange StateChange::Both(StateChange first, StateChange then) {
    if (then.m_nNodes == 0 || first.m_nNodes == 0) {
        StateChange& kept = then.m_nNodes == 0 ? first : then;
        // A change without nodes may still alter the depth or the lit key, so the kept one must
        // span both. The arguments are copies, so overwriting kept, itself first or then, does not
        // disturb them.
        kept.SetAround(first.AroundBefore(), then.AroundAfter());
        return std::move(kept);
    }
    StateChange both;
    both.m_nNodes = first.m_nNodes + then.m_nNodes + 1;
    both.m_pMany = new Node[both.m_nNodes];
    std::copy_n(first.Nodes(), first.m_nNodes, both.m_pMany);
    std::copy_n(then.Nodes(), then.m_nNodes, both.m_pMany + first.m_nNodes);
    // The second run's place and its numbers of nodes before and after the change.
    both.m_pMany[both.m_nNodes - 1] =
        Node{then.m_nFirst, then.m_nBefore, then.m_nNodes - then.m_nBefore};
    both.m_bTwoRuns = true;
    both.m_nFirst = first.m_nFirst;
    both.m_nBefore = first.m_nBefore;
    both.SetAround(first.AroundBefore(), then.AroundAfter());
    return both;
}

namespace {

// Replaces nOld nodes from nFirst on by the run [from, to).
void Splice(std::vector<TreeSnapshot::Node>& nodes, std::size_t nFirst, std::size_t nOld,
            const TreeSnapshot::Node* from, const TreeSnapshot::Node* to) {
    // Only the difference in length shifts the tail: 3 old and 1 new overwrites one node and
    // erases two, 1 old and 3 new overwrites one and inserts two. The run must not lie inside
    // nodes, which insert may reallocate.
    const auto at = nodes.begin() + static_cast<std::ptrdiff_t>(nFirst);
    const std::size_t nNew = static_cast<std::size_t>(to - from);
    const std::size_t nCommon = std::min(nOld, nNew);
    std::copy(from, from + nCommon, at);
    if (nOld > nNew)
        nodes.erase(at + static_cast<std::ptrdiff_t>(nCommon),
                    at + static_cast<std::ptrdiff_t>(nOld));
    else
        nodes.insert(at + static_cast<std::ptrdiff_t>(nCommon), from + nCommon, to);
}

} // namespace

void StateChange::Undo(WindowState& state) const {
    const Node* pNodes = Nodes();
    // The second run's place counts in the array as the first change left it, so it is undone
    // while the first is still in effect. Redo goes the other way round for the same reason.
    if (m_bTwoRuns) {
        const Node& second = SecondRun();
        const Node* pSecond = pNodes + FirstNodes();
        Splice(state.tree.arrNodes, second.nKey, second.nMark, pSecond, pSecond + second.nCount);
    }
    Splice(state.tree.arrNodes, m_nFirst, FirstNodes() - m_nBefore, pNodes, pNodes + m_nBefore);
    state.tree.nMaxDepth = m_nDepthBefore;
    state.bLit = m_bLitBefore;
    state.nLitKey = m_nLitKeyBefore;
}

void StateChange::Redo(WindowState& state) const {
    const Node* pNodes = Nodes();
    Splice(state.tree.arrNodes, m_nFirst, m_nBefore, pNodes + m_nBefore, pNodes + FirstNodes());
    if (m_bTwoRuns) {
        const Node& second = SecondRun();
        const Node* pSecond = pNodes + FirstNodes();
        Splice(state.tree.arrNodes, second.nKey, second.nCount, pSecond + second.nCount,
               pSecond + second.nCount + second.nMark);
    }
    state.tree.nMaxDepth = m_nDepthAfter;
    state.bLit = m_bLitAfter;
    state.nLitKey = m_nLitKeyAfter;
}

CStepText::CStepText(std::string text) {
    char* pszText = new char[text.size() + 1];
    std::copy(text.begin(), text.end(), pszText);
    pszText[text.size()] = '\0';
    m_psz = pszText;
    m_bOwned = true;
}

CStepText::CStepText(const char* pszText) : CStepText(std::string(pszText)) {}

CStepText::~CStepText() {
    if (m_bOwned)
        delete[] m_psz;
}

CStepText::CStepText(CStepText&& other) noexcept
    : m_psz(other.m_psz), m_nKey(other.m_nKey), m_bOwned(other.m_bOwned) {
    // The emptied text points at a literal it does not own, so its destructor frees nothing and
    // Text still works.
    other.m_psz = "";
    other.m_bOwned = false;
}

CStepText& CStepText::operator=(CStepText&& other) noexcept {
    if (this != &other) {
        if (m_bOwned)
            delete[] m_psz;
        m_psz = std::exchange(other.m_psz, "");
        m_nKey = other.m_nKey;
        m_bOwned = std::exchange(other.m_bOwned, false);
    }
    return *this;
}

std::string CStepText::Text() const {
    std::string text = m_psz;
    // Only a text that is not owned is a pattern: "%1" becomes "42" for key 42. An owned text is
    // given as it stands, even with "%1" in it.
    if (!m_bOwned)
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, std::to_string(m_nKey));
    return text;
}

std::size_t CStepText::HeapBytes() const {
    return m_bOwned ? std::char_traits<char>::length(m_psz) + 1 : 0;
}

void CUndoHistory::Add(CStepText what, const WindowState& before, const WindowState& after) {
    Add(std::move(what), StateChange::Between(before, after));
}

void CUndoHistory::Add(CStepText what, StateChange change) {
    // The amendments are forgotten, not put back: the marks stay as they are in the state.
    m_amendments.clear();
    // A new step ends the chance to redo. With 5 steps and 3 done, the last 2 go, and the new one
    // becomes the fourth.
    while (m_steps.size() > m_nDone) {
        m_nBytes -= m_steps.back().Bytes();
        m_steps.pop_back();
    }
    Step step{std::move(change), std::move(what)};
    m_nBytes += step.Bytes();
    m_steps.push_back(std::move(step));
    ++m_nDone;
    // The oldest steps go first. Every step is done at this point, so m_nDone equals the size and
    // cannot pass below 0. A step over m_nMaxBytes by itself is dropped too, leaving the history
    // empty.
    while (!m_steps.empty() && (m_steps.size() > m_nMaxSteps || m_nBytes > m_nMaxBytes)) {
        m_nBytes -= m_steps.front().Bytes();
        m_steps.pop_front();
        --m_nDone;
    }
}

void CUndoHistory::AmendMark(std::uint32_t nIndex, std::uint32_t nMark) {
    m_amendments.emplace_back(nIndex, nMark);
}

void CUndoHistory::PutBackAmendments(WindowState& state) {
    // Newest first, so that the earliest noted mark wins: for notes (3, 1) and then (3, 2), node 3
    // ends with mark 1.
    for (auto it = m_amendments.rbegin(); it != m_amendments.rend(); ++it)
        if (it->first < state.tree.arrNodes.size())
            state.tree.arrNodes[it->first].nMark = it->second;
    m_amendments.clear();
}

const CUndoHistory::Step* CUndoHistory::Undo(WindowState& state) {
    if (!CanUndo())
        return nullptr;
    // The indexes in the amendments count in the present array, so they are used before the step
    // shifts any nodes.
    PutBackAmendments(state);
    const Step& step = m_steps[--m_nDone];
    step.change.Undo(state);
    // The pointer leads into m_steps, so it should not be kept past the next Add, which may drop
    // the step.
    return &step;
}

const CUndoHistory::Step* CUndoHistory::Redo(WindowState& state) {
    if (!CanRedo())
        return nullptr;
    PutBackAmendments(state);
    // m_nDone is the index of the first undone step, so it is read before it moves on; Undo moves
    // it back first.
    const Step& step = m_steps[m_nDone++];
    step.change.Redo(state);
    return &step;
}
