#include "history/UndoHistory.h"

void CUndoHistory::Add(Step step) {
    while (m_steps.size() > m_nDone) {
        m_nBytes -= m_steps.back().Bytes();
        m_steps.pop_back();
    }
    m_nBytes += step.Bytes();
    m_steps.push_back(std::move(step));
    ++m_nDone;
    while (!m_steps.empty() && (m_steps.size() > m_nMaxSteps || m_nBytes > m_nMaxBytes)) {
        m_nBytes -= m_steps.front().Bytes();
        m_steps.pop_front();
        --m_nDone;
    }
}

const CUndoHistory::Step* CUndoHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    return &m_steps[--m_nDone];
}

const CUndoHistory::Step* CUndoHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    return &m_steps[m_nDone++];
}
