#include "platform/Clipboard.h"
#include "steps/StepFrame.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"
#include "window/StepNarration.h"

#include <iterator>
#include <string>

// Commands played step by step. The command is carried out at once, as always; then, with
// steps on, the picture goes from the tree before it through a frame for each step to the
// command's own end, by a timer, or a step at a time by the keys. Only the picture plays:
// the tree, its marks, the undo history and the last tree are the command's end all along.

namespace {

constexpr UINT_PTR kStepTimer = 1;
// The time a step is shown at each speed, from 0.25 to 4 times the normal second.
constexpr UINT kStepMs[] = {4000, 2000, 1000, 500, 250};
constexpr int kSpeeds = static_cast<int>(std::size(kStepMs));

} // namespace

void CMainDlg::BeginCommand(BOOL bPlays) {
    EndSteps();
    m_steps = {};
    m_stepFrames.Clear();
    m_strPathSaid.clear();
    // A command that plays is heard at its end, not at the picture it draws before its steps.
    if (bPlays && m_bShowSteps)
        SetReaderFollows(FALSE);
}

void CMainDlg::PlaySteps(steps::CommandSteps commandSteps) {
    if (!m_bShowSteps)
        return;
    if (commandSteps.arrSteps.empty()) { // nothing to play: the end, held back, is heard now
        UpdatePlayer();
        SetReaderFollows(TRUE);
        TellReader();
        return;
    }
    m_steps = std::move(commandSteps);
    m_nEndHPos = m_nHPos;
    m_nEndVPos = m_nVPos;
    m_bStepsPlaying = TRUE;
    ShowStep(0);
    SetStepTimer();
}

void CMainDlg::SetStepTimer() {
    SetTimer(kStepTimer, kStepMs[m_nStepSpeed]);
}

// While steps play by themselves a screen reader hears none of their frames.
void CMainDlg::StopPlaying() {
    if (m_bStepsPlaying)
        KillTimer(kStepTimer);
    m_bStepsPlaying = FALSE;
    SetReaderFollows(TRUE);
}

void CMainDlg::TellReader() {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetDlgItem(IDC_VIEW)->m_hWnd, OBJID_CLIENT,
                   CHILDID_SELF);
}

void CMainDlg::EndSteps(BOOL bShowEnd) {
    StopPlaying();
    if (StepsInProgress() && bShowEnd)
        ShowStep(m_steps.arrSteps.size());
    m_nStepShown = m_steps.arrSteps.size();
    UpdatePlayer();
}

void CMainDlg::ShowStep(std::size_t i) {
    // The frame is drawn silently; a step taken by hand, or the one the steps stop on, is told
    // once as it is drawn, what it does first.
    const BOOL bTell = !m_bStepsPlaying;
    SetReaderFollows(FALSE);
    ShowFrame(i);
    UpdatePlayer();
    if (bTell) {
        SetReaderFollows(TRUE);
        TellReader();
    }
}

void CMainDlg::ShowFrame(std::size_t i) {
    m_nStepShown = i;
    if (i >= m_steps.arrSteps.size()) {
        // The command's end, as the command drew it: the node it lit lit again.
        m_strNarration.clear();
        RedrawLit(m_bLit, m_nLitKey);
        m_nHPos = m_nEndHPos;
        m_nVPos = m_nEndVPos;
        if (m_dZoom != 1.0)
            ZoomedScroll();
        InvalidateView(FrameRect());
        return;
    }
    // What the dialog knows of its own picture (the node lit) is kept while a frame is drawn.
    const bool bLit = m_bLit;
    const std::uint32_t nLitKey = m_nLitKey;
    const POINT ptLit = m_ptLit;
    // What the step does, which a reader hears before the picture.
    m_strNarration = StepNarration(m_steps, i);
    if (steps::CFrameInPlace::Fits(m_steps)) {
        const steps::CFrameInPlace frame(m_tree, m_steps, i);
        Redraw(50, 20);
        BringLitIntoView();
    } else {
        // A frame of a command that changed the tree is a tree of its own, made from the
        // frame before, put in the dialog's place while it is drawn.
        CSearchTree& frame = m_stepFrames.Frame(m_stepsBefore, m_steps, i);
        m_tree.Swap(frame);
        Redraw(50, 20);
        BringLitIntoView();
        m_tree.Swap(frame);
        m_stepFrames.Unlight();
    }
    m_bLit = bLit;
    m_nLitKey = nLitKey;
    m_ptLit = ptLit;
}

void CMainDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kStepTimer || !StepsInProgress())
        return;
    if (m_nStepShown + 1 >= m_steps.arrSteps.size())
        StopPlaying(); // the end is heard
    ShowStep(m_nStepShown + 1);
}

void CMainDlg::ShowSteps(BOOL bShow) {
    m_bShowSteps = bShow;
    if (!m_bShowSteps)
        EndSteps();
    if (m_bShowSteps)
        CreatePlayer();
    UpdatePlayer();
    m_wndPlayer.Show(m_bShowSteps);
}

void CMainDlg::OnStepsShow() {
    ShowSteps(!m_bShowSteps);
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileStringA("Steps", "Show", m_bShowSteps ? "1" : "0");
}

void CMainDlg::OnStepsPause() {
    if (m_bStepsPlaying) {
        StopPlaying();
        UpdatePlayer();
        TellReader(); // the step it stopped on
    } else if (!m_steps.arrSteps.empty()) {
        if (!StepsInProgress()) // played to the end: again from the start
            ShowStep(0);
        m_bStepsPlaying = TRUE;
        SetReaderFollows(FALSE);
        SetStepTimer();
        UpdatePlayer();
    }
}

void CMainDlg::OnStepsNext() {
    StopPlaying();
    if (StepsInProgress())
        ShowStep(m_nStepShown + 1);
}

void CMainDlg::OnStepsBack() {
    StopPlaying();
    if (!m_steps.arrSteps.empty() && m_nStepShown > 0)
        ShowStep(m_nStepShown - 1);
}

void CMainDlg::OnStepsFirst() {
    StopPlaying();
    if (!m_steps.arrSteps.empty())
        ShowStep(0);
}

void CMainDlg::OnStepsLast() {
    StopPlaying();
    if (StepsInProgress())
        ShowStep(m_steps.arrSteps.size());
}

void CMainDlg::OnStepsFaster() {
    SetStepSpeed(m_nStepSpeed + 1);
}

void CMainDlg::OnStepsSlower() {
    SetStepSpeed(m_nStepSpeed - 1);
}

void CMainDlg::OnStepsCopy() {
    if (!m_steps.arrSteps.empty())
        CopyTextToClipboard(StepsText(m_steps).c_str());
}

void CMainDlg::SetStepSpeed(int nSpeed) {
    if (nSpeed < 0 || nSpeed >= kSpeeds)
        return;
    m_nStepSpeed = nSpeed;
    if (m_bStepsPlaying)
        SetStepTimer();
    UpdatePlayer();
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileStringA("Steps", "Speed", std::to_string(m_nStepSpeed).c_str());
}
