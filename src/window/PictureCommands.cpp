#include "files/WriteErrorText.h"
#include "picture/StatusCaption.h"
#include "platform/Translate.h"
#include "text/ScaleText.h"
#include "window/MainDlg.h"

#include <string>

// The picture out of the window, copied or saved. Both take the whole tree as the last redraw drew
// it, and change nothing in the dialog.

namespace {

// The backdrops a picture can be saved on, in the order the save dialog lists them after
// the formats on the canvas's colour: each format on white, then each clear.
constexpr const char* kBackdropFilters[] = {
    nullptr,
    AFX_TRANSLATE_NOOP("Picture", "%1, белый фон"),
    AFX_TRANSLATE_NOOP("Picture", "%1, прозрачный фон"),
};

// The save dialog's filter: "description (*.ext)|*.ext|" for each format (on each backdrop
// when bBackdrops), then '|'.
std::string SaveFilter(bool bBackdrops) {
    std::string filter;
    for (const char* pszBackdrop : kBackdropFilters) {
        if (pszBackdrop != nullptr && !bBackdrops)
            break;
        for (const PictureFormat& format : PictureFormats()) {
            const std::string strFormat = AfxTranslate("Picture", format.pszDescription);
            filter += (pszBackdrop != nullptr
                           ? AfxFormatText(AfxTranslate("Picture", pszBackdrop), {strFormat})
                           : strFormat) +
                      " (*." + format.pszExtension + ")|*." + format.pszExtension + "|";
        }
    }
    return filter + "|";
}

} // namespace

void CMainDlg::OnCopyPicture() {
    RecordWholePicture();
    WriteError error;
    if (!CopyPictureToClipboard(m_dcCanvas.m_hDC, PictureMargin(), &error))
        MessageBoxA(AfxFormatText(AfxTranslate("Picture", "Не удалось скопировать рисунок: %1"),
                                  {WindowText(error)})
                        .c_str(),
                    nullptr, MB_OK | MB_ICONWARNING);
}

// The save dialog opens where the last save went, with its format (and its backdrop, where
// one is asked). A typed extension of a format decides the format; the filter chosen
// decides it only for a name without one, and decides the backdrop.
const PictureFormat* CMainDlg::AskPictureFile(LPCSTR pszTitle, LPCSTR pszName, std::string& strPath,
                                              std::string& strFile, Backdrop* pBackdrop) {
    static std::string s_strFolder; // in the file system's own encoding
    static std::size_t s_nFormat = 0;
    static Backdrop s_backdrop = Backdrop::Canvas;
    const auto formats = PictureFormats();
    const PictureFormat& last = formats[s_nFormat];
    const std::string strName = AfxFormatText(pszName, {last.pszExtension});
    CFileDialog dlg(FALSE, last.pszExtension, strName.c_str(), OFN_OVERWRITEPROMPT,
                    SaveFilter(pBackdrop != nullptr).c_str(), this);
    dlg.m_ofn.lpstrInitialDir = s_strFolder.empty() ? nullptr : s_strFolder.c_str();
    dlg.m_ofn.lpstrTitle = pszTitle;
    const std::size_t nBackdrop = pBackdrop != nullptr ? static_cast<std::size_t>(s_backdrop) : 0;
    dlg.m_ofn.nFilterIndex = static_cast<DWORD>(nBackdrop * formats.size() + s_nFormat + 1);
    if (dlg.DoModal() != IDOK)
        return nullptr;
    strPath = dlg.GetPathName();
    strFile = dlg.GetFileName();
    const std::size_t nFilter = static_cast<std::size_t>(dlg.GetFilterIndex() - 1);
    const std::size_t nChosen = nFilter % formats.size();
    const PictureFormat* pFormat = PictureFormatOf(strPath.c_str());
    if (pFormat == nullptr)
        pFormat = &formats[nChosen];
    s_nFormat = static_cast<std::size_t>(pFormat - formats.data());
    s_strFolder = strPath.substr(0, strPath.find_last_of('/') + 1);
    if (pBackdrop != nullptr) {
        const std::size_t nChosenBackdrop = nFilter / formats.size();
        s_backdrop = nChosenBackdrop < std::size(kBackdropFilters)
                         ? static_cast<Backdrop>(nChosenBackdrop)
                         : Backdrop::Canvas;
        *pBackdrop = s_backdrop;
    }
    return pFormat;
}

// A PNG too large for its format may be saved scaled down to fit, as the user chooses.
void CMainDlg::OnSavePicture() {
    std::string strPath, strFile;
    Backdrop backdrop = Backdrop::Canvas;
    const PictureFormat* pFormat =
        AskPictureFile(AfxTranslate("Picture", "Сохранить рисунок"),
                       AfxTranslate("Picture", "дерево.%1"), strPath, strFile, &backdrop);
    if (pFormat == nullptr)
        return;
    WriteError error;
    if (SavePicture(strPath.c_str(), *pFormat, &error, 1.0, backdrop))
        return;
    if (error.kind == WriteError::TooLarge && PictureFormatScales(*pFormat)) {
        SIZE scaled;
        const double dScale = PngScaleThatFits(&scaled);
        const std::string strAsk = AfxFormatText(
            AfxTranslate("Picture", "Рисунок слишком велик для PNG: %1 x %2 точек. Сохранить его "
                                    "уменьшенным до %3 x %4 точек (масштаб %5)?"),
            {std::to_string(error.nWidth), std::to_string(error.nHeight), std::to_string(scaled.cx),
             std::to_string(scaled.cy), ScaleText(dScale)});
        if (MessageBoxA(strAsk.c_str(), nullptr, MB_YESNO | MB_ICONWARNING) != IDYES ||
            SavePicture(strPath.c_str(), *pFormat, &error, dScale, backdrop))
            return;
    }
    SaysNotSaved(strFile, error);
}

// The view as it is shown: its zoom and its place, or the frame of a step shown.
void CMainDlg::OnSaveView() {
    std::string strPath, strFile;
    const PictureFormat* pFormat =
        AskPictureFile(AfxTranslate("Picture", "Сохранить вид"), AfxTranslate("Picture", "вид.%1"),
                       strPath, strFile);
    WriteError error;
    if (pFormat != nullptr && !SaveView(strPath.c_str(), *pFormat, &error))
        SaysNotSaved(strFile, error);
}

void CMainDlg::SaysNotSaved(const std::string& strFile, const WriteError& error) {
    MessageBoxA(
        AfxFormatText(AfxTranslate("Picture", "Не удалось сохранить рисунок в файл «%1»: %2"),
                      {strFile, WindowText(error)})
            .c_str(),
        nullptr, MB_OK | MB_ICONWARNING);
}

BOOL CMainDlg::SaveView(const char* pszPath, const PictureFormat& format, WriteError* pError) {
    RecordWholePicture();
    const RECT rcView = ViewRect(FrameRect());
    double x = -m_nHPos, y = -m_nVPos; // at 100 %, the canvas at the offsets
    if (m_dZoom != 1.0) {
        ViewOrigin(rcView, x, y);
        x -= rcView.left;
        y -= rcView.top;
    }
    char szTitle[80];
    FormatStatusCaption(szTitle, m_tree.m_nNodes, m_tree.m_nMaxDepth);
    return SaveViewFile(m_dcCanvas.m_hDC, rcView.right - rcView.left, rcView.bottom - rcView.top, x,
                        y, m_dZoom, pszPath, format, szTitle, pError);
}

BOOL CMainDlg::SavePicture(const char* pszPath, const PictureFormat& format, WriteError* pError,
                           double dScale, Backdrop backdrop) {
    RecordWholePicture();
    char szTitle[80];
    FormatStatusCaption(szTitle, m_tree.m_nNodes, m_tree.m_nMaxDepth);
    // On another backdrop only while it is written: the screen shows the canvas's colour.
    const HDC hDC = m_dcCanvas.m_hDC;
    if (backdrop != Backdrop::Canvas) {
        SetPictureBackground(hDC, 0xFFFFFF);
        SetPictureBackgroundClear(hDC, backdrop == Backdrop::Clear);
    }
    const BOOL bSaved =
        SavePictureFile(hDC, PictureMargin(), pszPath, format, szTitle, pError, dScale);
    if (backdrop != Backdrop::Canvas) {
        SetPictureBackground(hDC, CLR_INVALID);
        SetPictureBackgroundClear(hDC, FALSE);
    }
    return bSaved;
}

double CMainDlg::PngScaleThatFits(SIZE* pSize, double dAtMost) {
    RecordWholePicture();
    return PngFittingScale(m_dcCanvas.m_hDC, PictureMargin(), pSize, dAtMost);
}
