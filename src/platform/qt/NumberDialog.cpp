/*
 * A modal form asks for whole numbers, each with its own range. AddField collects the fields;
 * DoModal gives each an edit box at the same index, enables OK only while all the texts are valid,
 * and writes the numbers back once accepted. Cancelling leaves the stored values as they were.
 */
#include "platform/NumberDialog.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// The whole number the text holds, within nMin..nMax; nothing for any other text.
std::optional<DWORD> NumberIn(const QString& text, DWORD nMin, DWORD nMax) {
    bool bOk = false;
    // Parsed in 64 bits and compared before the cast, so 4294967296 is held against nMax instead
    // of wrapping to 0.
    const qulonglong n = text.trimmed().toULongLong(&bOk);
    if (!bOk || n < nMin || n > nMax)
        return std::nullopt;
    return static_cast<DWORD>(n);
}

} // namespace

CNumberDialog::CNumberDialog(LPCSTR lpszTitle, CWnd* pParentWnd)
    : m_strTitle(lpszTitle ? lpszTitle : ""), m_pParentWnd(pParentWnd) {}

// Returns the field's index. nValue is not checked here: one outside the range opens the dialog
// with OK disabled.
int CNumberDialog::AddField(LPCSTR lpszLabel, DWORD nMin, DWORD nMax, DWORD nValue) {
    m_fields.push_back({lpszLabel ? lpszLabel : "", nMin, nMax, nValue});
    return static_cast<int>(m_fields.size() - 1);
}

int CNumberDialog::DoModal() {
    QDialog dialog(m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->widget.data()
                                                        : nullptr);
    dialog.setWindowTitle(FromAnsi(m_strTitle.c_str()));
    auto* form = new QFormLayout(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    std::vector<QLineEdit*> boxes;
    const auto check = [&] {
        bool bAll = true;
        // The optional is tested, not its number, so a 0 within the range counts as valid.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            bAll = bAll && NumberIn(boxes[i]->text(), m_fields[i].nMin, m_fields[i].nMax);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(bAll);
    };
    for (const Field& field : m_fields) {
        auto* box = new QLineEdit(QString::number(field.nValue));
        box->setToolTip(QStringLiteral("%1 … %2").arg(field.nMin).arg(field.nMax));
        auto* label = new QLabel(FromAnsi(field.strLabel.c_str()));
        label->setBuddy(box);
        form->addRow(label, box);
        QObject::connect(box, &QLineEdit::textChanged, &dialog, check);
        boxes.push_back(box);
    }
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (!boxes.empty())
        boxes.front()->selectAll();
    // The first texts were set before textChanged was connected, so the starting values need this
    // call.
    check();
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    // OK is enabled only after each text has passed NumberIn, so the optional holds a value here.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        m_fields[i].nValue = *NumberIn(boxes[i]->text(), m_fields[i].nMin, m_fields[i].nMax);
    return IDOK;
}
