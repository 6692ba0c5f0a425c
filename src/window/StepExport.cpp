/*
 * Saves a command's steps by putting each frame through the window's own drawing. SaveSteps stops
 * the play, silences the screen reader, has ShowFrame draw one frame after another and hands each
 * to SavePicture or to a page of CStepsDocument. The first failure ends the loop, but the frame
 * that was on show is still restored. OnStepsSave asks for the path and reports a failure.
 */
#include "picture/StatusCaption.h"
#include "platform/FileDialog.h"
#include "platform/StepsDocument.h"
#include "platform/Translate.h"
#include "steps/PseudoCode.h"
#include "window/MainDlg.h"
#include "window/StepNarration.h"

#include <string>
#include <vector>

// The steps taken out of the window: every frame of the command shown, and its end, as the
// pages of a document or as pictures, one file a frame.

namespace {

// The name of frame i (from 0) of nFrames: "steps.png" gives "steps-01.png", with as many
// digits as the last frame's number needs, two at least.
std::string FramePath(const std::string& strPath, std::size_t i, std::size_t nFrames) {
    const std::size_t nSlash = strPath.rfind('/');
    std::size_t nDot = strPath.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/steps" has no extension, so the number
    // goes at the end, "a.b/steps-01".
    if (nDot == std::string::npos || (nSlash != std::string::npos && nDot < nSlash))
        nDot = strPath.size();
    std::string strNumber = std::to_string(i + 1);
    // With 100 frames there are three digits and the first is "001". i + 1 must not exceed
    // nFrames, or the unsigned subtraction below could wrap.
    const std::size_t nDigits = std::max<std::size_t>(2, std::to_string(nFrames).size());
    strNumber.insert(0, nDigits - strNumber.size(), '0');
    return strPath.substr(0, nDot) + "-" + strNumber + strPath.substr(nDot);
}

} // namespace

BOOL CMainDlg::SaveSteps(const char* pszPath, const PictureFormat* pFormat, WriteError* pError,
                         std::size_t* pnFiles, double dScale) {
    *pError = WriteError{};
    if (pnFiles != nullptr)
        *pnFiles = 0;
    const std::size_t nSteps = m_steps.arrSteps.size();
    if (nSteps == 0) {
        pError->kind = WriteError::NoPicture;
        return FALSE;
    }
    // The frames are drawn one after another, silently, and the one shown is drawn again.
    const std::size_t nShown = m_nStepShown;
    // StopPlaying lets the reader follow again, so the following has to be turned off after it,
    // not before.
    StopPlaying();
    SetReaderFollows(FALSE);
    std::vector<std::string> lines;
    for (const char* pszLine : steps::PseudoCode(m_steps))
        lines.emplace_back(AfxTranslate("Code", pszLine));
    CStepsDocument document;
    BOOL bDone = pFormat != nullptr ||
                 document.Open(pszPath, AfxTranslate("Player", "Шаги команды"), pError);
    // At i == nSteps ShowFrame draws the command's end, so 12 steps give 13 frames.
    for (std::size_t i = 0; bDone && i <= nSteps; ++i) {
        ShowFrame(i);
        if (pFormat != nullptr) {
            bDone =
                SavePicture(FramePath(pszPath, i, nSteps + 1).c_str(), *pFormat, pError, dScale);
            if (bDone && pnFiles != nullptr)
                ++*pnFiles;
            continue;
        }
        char szCaption[80];
        FormatStatusCaption(szCaption, m_tree.m_nNodes, m_tree.m_nMaxDepth);
        const std::string strHeading =
            i < nSteps ? StepNarration(m_steps, i)
                       : AfxFormatText(AfxTranslate("Player", "После команды: %1"), {szCaption});
        RecordWholePicture();
        bDone = document.AddPage(
            m_dcCanvas.m_hDC, PictureMargin(), strHeading.c_str(), lines,
            i < nSteps ? static_cast<int>(steps::PseudoCodeLine(m_steps, i)) : -1, pError);
    }
    // The document counts as a file only once Close has succeeded; pictures were counted one by
    // one as they were written.
    if (pFormat == nullptr && bDone) {
        bDone = document.Close(pError);
        if (bDone && pnFiles != nullptr)
            *pnFiles = 1;
    }
    // ShowFrame moved m_nStepShown with every frame, hence the index saved before the loop. It
    // leaves the player alone, so UpdatePlayer follows.
    ShowFrame(nShown);
    UpdatePlayer();
    SetReaderFollows(TRUE);
    return bDone;
}

void CMainDlg::OnStepsSave() {
    if (m_steps.arrSteps.empty())
        return;
    const std::string strFilter = std::string(AfxTranslate("Player", "Документ PDF")) +
                                  " (*.pdf)|*.pdf|" + AfxTranslate("Picture", "Рисунок PNG") +
                                  " (*.png)|*.png|" + AfxTranslate("Picture", "Рисунок SVG") +
                                  " (*.svg)|*.svg||";
    CFileDialog dialog(FALSE, "pdf", AfxTranslate("Player", "шаги.pdf"), OFN_OVERWRITEPROMPT,
                       strFilter.c_str(), this);
    dialog.m_ofn.lpstrTitle = AfxTranslate("Player", "Сохранить шаги");
    if (dialog.DoModal() != IDOK)
        return;
    const std::string strPath = dialog.GetPathName();
    // The path decides, not the filter picked: null here makes SaveSteps write the document.
    const PictureFormat* pFormat = PictureFormatOf(strPath.c_str());
    WriteError error;
    if (!SaveSteps(strPath.c_str(), pFormat, &error))
        SaysNotSaved(dialog.GetFileName(), error);
}
