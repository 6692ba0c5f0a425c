#include "history/UndoHistory.h"

#include <algorithm>
#include <iterator>

StateChange StateChange::Between(const WindowState& before, const WindowState& after) {
    const auto& a = before.tree.arrNodes;
    const auto& b = after.tree.arrNodes;
    const std::size_t nShorter = std::min(a.size(), b.size());
    std::size_t nFirst = 0;
    while (nFirst < nShorter && a[nFirst] == b[nFirst])
        ++nFirst;
    std::size_t nSame = 0; // at the ends, after the run that differs
    while (nSame < nShorter - nFirst && a[a.size() - 1 - nSame] == b[b.size() - 1 - nSame])
        ++nSame;
    StateChange change;
    change.nFirst = static_cast<std::uint32_t>(nFirst);
    change.nBefore = static_cast<std::uint32_t>(a.size() - nSame - nFirst);
    change.arrNodes.reserve(change.nBefore + (b.size() - nSame - nFirst));
    change.arrNodes.insert(change.arrNodes.end(), a.begin() + nFirst, a.end() - nSame);
    change.arrNodes.insert(change.arrNodes.end(), b.begin() + nFirst, b.end() - nSame);
    change.nDepthBefore = before.tree.nMaxDepth;
    change.nDepthAfter = after.tree.nMaxDepth;
    change.bLitBefore = before.bLit;
    change.bLitAfter = after.bLit;
    change.nLitKeyBefore = before.nLitKey;
    change.nLitKeyAfter = after.nLitKey;
    return change;
}

namespace {

// Replaces nOld nodes from nFirst on by the run [from, to).
void Splice(std::vector<TreeSnapshot::Node>& nodes, std::size_t nFirst, std::size_t nOld,
            std::vector<TreeSnapshot::Node>::const_iterator from,
            std::vector<TreeSnapshot::Node>::const_iterator to) {
    const auto at = nodes.begin() + static_cast<std::ptrdiff_t>(nFirst);
    const std::size_t nNew = static_cast<std::size_t>(std::distance(from, to));
    const std::size_t nCommon = std::min(nOld, nNew);
    std::copy(from, from + static_cast<std::ptrdiff_t>(nCommon), at);
    if (nOld > nNew)
        nodes.erase(at + static_cast<std::ptrdiff_t>(nCommon),
                    at + static_cast<std::ptrdiff_t>(nOld));
    else
        nodes.insert(at + static_cast<std::ptrdiff_t>(nCommon),
                     from + static_cast<std::ptrdiff_t>(nCommon), to);
}

} // namespace

void StateChange::Undo(WindowState& state) const {
    const auto middle = arrNodes.begin() + nBefore;
    Splice(state.tree.arrNodes, nFirst, arrNodes.size() - nBefore, arrNodes.begin(), middle);
    state.tree.nMaxDepth = nDepthBefore;
    state.bLit = bLitBefore;
    state.nLitKey = nLitKeyBefore;
}

void StateChange::Redo(WindowState& state) const {
    const auto middle = arrNodes.begin() + nBefore;
    Splice(state.tree.arrNodes, nFirst, nBefore, middle, arrNodes.end());
    state.tree.nMaxDepth = nDepthAfter;
    state.bLit = bLitAfter;
    state.nLitKey = nLitKeyAfter;
}

void CUndoHistory::Add(std::string strWhat, const WindowState& before, const WindowState& after) {
    m_amendments.clear();
    while (m_steps.size() > m_nDone) {
        m_nBytes -= m_steps.back().Bytes();
        m_steps.pop_back();
    }
    Step step{std::move(strWhat), StateChange::Between(before, after)};
    step.change.arrNodes.shrink_to_fit();
    m_nBytes += step.Bytes();
    m_steps.push_back(std::move(step));
    ++m_nDone;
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
    for (auto it = m_amendments.rbegin(); it != m_amendments.rend(); ++it)
        if (it->first < state.tree.arrNodes.size())
            state.tree.arrNodes[it->first].nMark = it->second;
    m_amendments.clear();
}

const CUndoHistory::Step* CUndoHistory::Undo(WindowState& state) {
    if (!CanUndo())
        return nullptr;
    PutBackAmendments(state);
    const Step& step = m_steps[--m_nDone];
    step.change.Undo(state);
    return &step;
}

const CUndoHistory::Step* CUndoHistory::Redo(WindowState& state) {
    if (!CanRedo())
        return nullptr;
    PutBackAmendments(state);
    const Step& step = m_steps[m_nDone++];
    step.change.Redo(state);
    return &step;
}
