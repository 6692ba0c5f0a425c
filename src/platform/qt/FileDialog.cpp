#include "platform/FileDialog.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace {

// Tells a file's kind and icon by its name alone. Qt's own provider reads the start of each
// file the dialog lists, and a read of some files never returns (in /proc, say): the dialog
// and the program with it would hang as it opened in such a folder.
class CNameOnlyIconProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        const QIcon themed = QIcon::fromTheme(
            m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).iconName());
        return themed.isNull() ? QFileIconProvider::icon(File) : themed;
    }
    using QFileIconProvider::icon;

private:
    QMimeDatabase m_mimes;
};

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_strDefExt(lpszDefExt ? lpszDefExt : ""), m_strFileName(lpszFileName ? lpszFileName : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""), m_dwFlags(dwFlags), m_pParentWnd(pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog) {}

int CFileDialog::DoModal() {
    // "Description|pattern|...||" as Qt's "Description (pattern);;...".
    const QStringList parts = FromAnsi(m_strFilter.c_str()).split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    CNameOnlyIconProvider icons;
    QFileDialog dialog(m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->widget.data()
                                                            : nullptr);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening, the name typed is taken as it is; the default extension is added afterwards,
    // only where no file has the name typed (so a file whose name has no dot opens).
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (m_ofn.lpstrTitle != nullptr)
        dialog.setWindowTitle(FromAnsi(m_ofn.lpstrTitle));
    if (m_ofn.lpstrInitialDir != nullptr)
        dialog.setDirectory(QString::fromLocal8Bit(m_ofn.lpstrInitialDir));
    const auto nStart = static_cast<qsizetype>(m_ofn.nFilterIndex) - 1;
    if (nStart >= 0 && nStart < filters.size())
        dialog.selectNameFilter(filters[nStart]);
    if (!m_bOpenFileDialog)
        dialog.setDefaultSuffix(FromAnsi(m_strDefExt.c_str()));
    dialog.selectFile(FromAnsi(m_strFileName.c_str()));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_dwFlags & OFN_OVERWRITEPROMPT));
    // The default suffix follows the chosen filter: its pattern's extension, or the default
    // one for a pattern of any name.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [this, &dialog, &parts, &filters](const QString& filter) {
                         const qsizetype i = filters.indexOf(filter);
                         if (i < 0 || m_bOpenFileDialog)
                             return;
                         const QString& pattern = parts[2 * i + 1];
                         dialog.setDefaultSuffix(pattern.contains(u'.')
                                                     ? pattern.section(u'.', -1)
                                                     : FromAnsi(m_strDefExt.c_str()));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    QString path = dialog.selectedFiles().front();
    if (m_bOpenFileDialog && !m_strDefExt.empty() && !QFileInfo::exists(path) &&
        QFileInfo::exists(path + u'.' + FromAnsi(m_strDefExt.c_str())))
        path += u'.' + FromAnsi(m_strDefExt.c_str());
    m_strPath = path.toLocal8Bit().toStdString();
    m_strFileName1251 = ToAnsi(QFileInfo(path).fileName());
    m_ofn.nFilterIndex = static_cast<DWORD>(filters.indexOf(dialog.selectedNameFilter()) + 1);
    return IDOK;
}
