/*
 * Asks for whole numbers in a modal dialog with one text box per field. Fields are added first,
 * then DoModal builds the boxes in the same order, keeps OK enabled only while every box is
 * acceptable, and writes the numbers back into m_fields on OK. NumberIn judges the text both while
 * typing and at the end, so the two cannot disagree.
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
    // Parsed in 64 bits, so 4294967296 is refused as above nMax instead of wrapping to 0. With a
    // range of 1 to 10, " 7 " gives 7, while "11", "7a" and an empty text give nothing.
    const qulonglong n = text.trimmed().toULongLong(&bOk);
    if (!bOk || n < nMin || n > nMax)
        return std::nullopt;
    return static_cast<DWORD>(n);
}

} // namespace

CNumberDialog::CNumberDialog(LPCSTR lpszTitle, CWnd* pParentWnd)
    : m_strTitle(lpszTitle ? lpszTitle : ""), m_pParentWnd(pParentWnd) {}

// Returns the field's index in m_fields. nValue is not checked against the range here: one outside
// it is shown, and OK stays disabled until it is corrected.
int CNumberDialog::AddField(LPCSTR lpszLabel, DWORD nMin, DWORD nMax, DWORD nValue) {
    m_fields.push_back({lpszLabel ? lpszLabel : "", nMin, nMax, nValue});
    return static_cast<int>(m_fields.size() - 1);
}

int CNumberDialog::AddOptionalField(LPCSTR lpszLabel, DWORD nMin, DWORD nMax) {
    m_fields.push_back({lpszLabel ? lpszLabel : "", nMin, nMax, 0, true, false});
    return static_cast<int>(m_fields.size() - 1);
}

int CNumberDialog::DoModal() {
    QDialog dialog(m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->widget.data()
                                                        : nullptr);
    dialog.setWindowTitle(FromAnsi(m_strTitle.c_str()));
    auto* form = new QFormLayout(&dialog);
    // Made before the boxes because check uses it, but added to the form after them, so that it
    // stands at the bottom.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    std::vector<QLineEdit*> boxes;
    // A box left empty where it may be, or holding a number of its range.
    const auto fine = [&](std::size_t i) {
        // Blanks alone count as empty, as NumberIn trims them too.
        return (m_fields[i].bOptional && boxes[i]->text().trimmed().isEmpty()) ||
               NumberIn(boxes[i]->text(), m_fields[i].nMin, m_fields[i].nMax).has_value();
    };
    const auto check = [&] {
        bool bAll = true;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            bAll = bAll && fine(i);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(bAll);
    };
    for (const Field& field : m_fields) {
        auto* box = new QLineEdit(field.bOptional ? QString() : QString::number(field.nValue));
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
    // The boxes got their first texts before textChanged was connected, so the starting state of
    // OK has to be set by hand.
    check();
    // Cancelling leaves the fields as they were before the call.
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<DWORD> n =
            NumberIn(boxes[i]->text(), m_fields[i].nMin, m_fields[i].nMax);
        // Only an optional box left empty has no number here. Its value becomes 0, and bGiven
        // tells that from a 0 typed in.
        m_fields[i].bGiven = n.has_value();
        m_fields[i].nValue = n.value_or(0);
    }
    return IDOK;
}
