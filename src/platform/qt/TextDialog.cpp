/*
 * Asks the user for a text of several lines in a modal dialog, built anew for each DoModal. OK
 * passes the text through m_check, if one is set: a refusal is shown below the text and the dialog
 * stays open, otherwise the text goes to m_strText and the dialog ends. Cancel leaves m_strText as
 * it was.
 */
#include "platform/TextDialog.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTextDialog::CTextDialog(LPCSTR lpszTitle, LPCSTR lpszPrompt, CWnd* pParentWnd)
    : m_strTitle(lpszTitle ? lpszTitle : ""), m_strPrompt(lpszPrompt ? lpszPrompt : ""),
      m_pParentWnd(pParentWnd) {}

int CTextDialog::DoModal() {
    QDialog dialog(m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->widget.data()
                                                        : nullptr);
    dialog.setWindowTitle(FromAnsi(m_strTitle.c_str()));
    auto* column = new QVBoxLayout(&dialog);
    // Made without a parent: adding them to the column makes the dialog their owner, and they go
    // with it on return.
    auto* prompt = new QLabel(FromAnsi(m_strPrompt.c_str()));
    auto* edit = new QPlainTextEdit;
    // Tab moves on to the buttons instead of being typed into the text.
    edit->setTabChangesFocus(true);
    edit->setAccessibleName(prompt->text());
    prompt->setBuddy(edit);
    auto* message = new QLabel;
    message->setWordWrap(true);
    message->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(prompt);
    column->addWidget(edit);
    column->addWidget(message);
    column->addWidget(buttons);
    dialog.resize(420, 240);
    // OK is not tied to accept directly, so that a refusal can keep the dialog open. Capturing by
    // reference holds because exec returns before the locals go.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The text is checked and kept as UTF-8, while the refusal comes back in 1251.
        const std::string text = edit->toPlainText().toStdString();
        const std::string refusal = m_check ? m_check(text) : std::string();
        if (!refusal.empty()) {
            message->setText(FromAnsi(refusal.c_str()));
            message->show();
            edit->setFocus();
            return; // the text stays for mending
        }
        m_strText = text;
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    edit->setFocus();
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
