#include "platform/Translate.h"
#include "steps/PseudoCode.h"
#include "window/MainDlg.h"
#include "window/MenuCommands.h"
#include "window/StepNarration.h"

#include <iterator>
#include <string>
#include <string_view>

// The player below the picture while steps are on: its buttons are the Steps menu's commands,
// its texts say where the steps are, and the listing lights the line of the step shown.

namespace {

// The speeds, from 0.25 to 4 times the normal, as the player writes them.
const char* const kSpeedTexts[] = {"0.25", "0.5", "1", "2", "4"};

} // namespace

// Made when steps are first turned on, so that a window without them starts without it.
void CMainDlg::CreatePlayer() {
    if (m_wndPlayer.IsCreated())
        return;
    m_wndPlayer.Create(this, {ID_STEPS_FIRST, ID_STEPS_BACK, ID_STEPS_PAUSE, ID_STEPS_NEXT,
                              ID_STEPS_LAST, ID_STEPS_SPEED, ID_STEPS_GOTO});
    // Each button is named as its menu item, and its tip names the key.
    for (const UINT nID :
         {ID_STEPS_FIRST, ID_STEPS_BACK, ID_STEPS_PAUSE, ID_STEPS_NEXT, ID_STEPS_LAST}) {
        const std::string_view text = MenuCommandText(nID);
        const std::size_t nTab = text.find('\t');
        const std::string strName(text.substr(0, nTab));
        const std::string strTip = nTab == std::string_view::npos
                                       ? strName
                                       : strName + " (" + std::string(text.substr(nTab + 1)) + ")";
        m_wndPlayer.SetButtonText(nID, strName.c_str(), strTip.c_str());
    }
    UpdatePlayer();
}

void CMainDlg::UpdatePlayer() {
    // With steps off nothing shows it: a command pays nothing for it.
    if (!m_bShowSteps || !m_wndPlayer.IsCreated())
        return;
    const std::size_t nSteps = m_steps.arrSteps.size();
    const char* pszState = nSteps == 0         ? AfxTranslate("Player", "шагов нет")
                           : m_bStepsPlaying   ? AfxTranslate("Player", "идёт показ")
                           : StepsInProgress() ? AfxTranslate("Player", "пауза")
                                               : AfxTranslate("Player", "готово");
    m_wndPlayer.SetState(m_bStepsPlaying, pszState);
    std::string strSpeed = kSpeedTexts[m_nStepSpeed];
    if (std::string(AfxGetLanguage()) == "ru")
        for (char& c : strSpeed)
            c = c == '.' ? ',' : c;
    m_wndPlayer.SetSpeed(m_nStepSpeed, static_cast<int>(std::size(kSpeedTexts)),
                         AfxFormatText(AfxTranslate("Player", "скорость %1x"), {strSpeed}).c_str());
    const std::string strPlace =
        StepsInProgress()
            ? AfxFormatText(AfxTranslate("Player", "шаг %1 из %2"),
                            {std::to_string(m_nStepShown + 1), std::to_string(nSteps)})
            : AfxFormatText(AfxTranslate("Player", "конец, шагов: %1"), {std::to_string(nSteps)});
    m_wndPlayer.SetPosition(static_cast<int>(m_nStepShown), static_cast<int>(nSteps),
                            strPlace.c_str());
    m_wndPlayer.SetNarration(StepsInProgress() ? StepEvent(m_steps, m_nStepShown).c_str() : "");
    std::vector<std::string> lines;
    if (nSteps > 0)
        for (const char* pszLine : steps::PseudoCode(m_steps))
            lines.emplace_back(AfxTranslate("Code", pszLine));
    m_wndPlayer.SetListing(
        lines,
        StepsInProgress() ? static_cast<int>(steps::PseudoCodeLine(m_steps, m_nStepShown)) : -1);
}

void CMainDlg::OnStepsSpeed() {
    SetStepSpeed(m_wndPlayer.GetSpeed());
}

void CMainDlg::OnStepsGoto() {
    StopPlaying();
    const auto nPos = static_cast<std::size_t>(m_wndPlayer.GetPosition());
    if (nPos <= m_steps.arrSteps.size() && nPos != m_nStepShown)
        ShowStep(nPos);
    else
        UpdatePlayer();
}
