/*
 * Turns the items of a dialog template into Qt widgets and carries out the calls whose meaning
 * depends on the widget class. MakeControl settles an item's kind from its class name and style
 * and stores it in the record beside the widget. The later functions choose their static casts by
 * that kind alone, so the two must stay in step. An operation that a kind does not have ends in
 * AfxUnsupported.
 */
#include "platform/qt/Controls.h"

#include "platform/Button.h"
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/ScrollBar.h"
#include "platform/Unsupported.h"
#include "platform/qt/GroupFrame.h"
#include "platform/qt/HostDialog.h"
#include "platform/qt/HostScrollBar.h"
#include "platform/qt/Mnemonics.h"
#include "platform/qt/QtConvert.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {

// Class names are compared exactly, capitals included. Push buttons and group boxes share the
// class BUTTON and differ only in the type bits, so the style is masked before it is compared.
WndKind KindOf(const DialogItemTemplate& item) {
    if (std::strcmp(item.className, "EDIT") == 0)
        return WndKind::Edit;
    if (std::strcmp(item.className, "SCROLLBAR") == 0)
        return WndKind::ScrollBar;
    if (std::strcmp(item.className, "BUTTON") == 0)
        return (item.style & BS_TYPEMASK) == BS_GROUPBOX ? WndKind::GroupBox : WndKind::Button;
    AfxUnsupported(item.className);
}

QLineEdit* Edit(const WndRecord& control, const char* pszCall) {
    if (control.kind != WndKind::Edit)
        AfxUnsupported(pszCall);
    return static_cast<QLineEdit*>(control.widget.data());
}

// The control's place: each corner turned from dialog units to pixels on its own.
QRect ItemGeometry(const DialogItemTemplate& item) {
    // Converting edges rather than sizes lets two items that meet in dialog units meet in pixels
    // too. Were a unit 1.5 pixels, rounded down, x 1 with cx 1 would run from 1 to 3, while the
    // width converted by itself would give 1.
    const int l = DialogUnitsToPixelsX(item.x), t = DialogUnitsToPixelsY(item.y);
    const int r = DialogUnitsToPixelsX(item.x + item.cx);
    const int b = DialogUnitsToPixelsY(item.y + item.cy);
    return QRect(l, t, r - l, b - t);
}

// The control of the template's item, with its text in the user's language.
QWidget* NewWidget(CHostDialog* host, WndRecord& record, const DialogItemTemplate& item,
                   const QString& text) {
    // Stored before the widget is made, so the record handed to a scroll bar already has its kind.
    record.kind = KindOf(item);
    switch (record.kind) {
    case WndKind::Edit:
        return new QLineEdit(text, host);
    case WndKind::ScrollBar:
        return new CHostScrollBar(item.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, host,
                                  &record);
    case WndKind::GroupBox: {
        auto* frame = new CGroupFrame(text, host);
        // The description is fetched from the owning dialog at each request, so no copy has to be
        // kept up to date.
        frame->SetDescriber(
            [host] { return FromAnsi(host->Owner()->GetAccessibleDescription().c_str()); });
        return frame;
    }
    case WndKind::Button: {
        auto* button = new QPushButton(text, host);
        // With auto-default on, a focused button takes Enter; the template's default button takes
        // it while the focus is on something else, such as an edit box.
        button->setAutoDefault(true);
        button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        QObject::connect(button, &QPushButton::clicked, host,
                         [host, sender = &record] { host->SendCommand(sender); });
        return button;
    }
    case WndKind::Dialog:
        break;
    }
    AfxUnsupported("a dialog inside a dialog");
}

} // namespace

void MakeControl(CHostDialog* host, WndRecord& record, const DialogItemTemplate& item) {
    const QString text = TranslatedText(kTemplateTexts, item.text);
    QWidget* widget = NewWidget(host, record, item, text);
    widget->setGeometry(ItemGeometry(item));
    widget->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so an
    // item without WS_VISIBLE must be hidden here.
    widget->setVisible(item.style & WS_VISIBLE);
    // Without a name of its own, a control is read by its text less the mnemonic mark: "&Open"
    // becomes "Open".
    widget->setAccessibleName(item.accessibleName
                                  ? TranslatedText(kTemplateTexts, item.accessibleName)
                                  : QString(text).remove(u'&'));
    record.widget = widget;
}

std::unique_ptr<CWnd> MakeWrapper(WndKind kind) {
    switch (kind) {
    case WndKind::ScrollBar:
        return std::make_unique<CScrollBar>();
    case WndKind::Button:
    case WndKind::GroupBox:
        return std::make_unique<CButton>();
    case WndKind::Dialog:
    case WndKind::Edit:
        break;
    }
    return std::make_unique<CWnd>();
}

QChar MnemonicOf(const WndRecord& control) {
    if (control.kind != WndKind::Button)
        return QChar();
    return mnemonics::Of(static_cast<QPushButton*>(control.widget.data())->text());
}

QString ControlText(const WndRecord& control) {
    return Edit(control, "reading the text of a control that is not an edit box")->text();
}

// Only a group box takes part in telling a screen reader here: its title is announced unless the
// host says that the reader does not follow.
void SetControlText(WndRecord& control, const QString& text) {
    switch (control.kind) {
    case WndKind::GroupBox:
        static_cast<CGroupFrame*>(control.widget.data())
            ->SetTitle(text, control.host == nullptr || control.host->ReaderFollows());
        return;
    case WndKind::Button:
        static_cast<QPushButton*>(control.widget.data())->setText(text);
        return;
    case WndKind::Edit:
        static_cast<QLineEdit*>(control.widget.data())->setText(text);
        return;
    case WndKind::Dialog:
    case WndKind::ScrollBar:
        break;
    }
    AfxUnsupported("SetDlgItemTextA: a control without text");
}

void SelectControlText(WndRecord& control, int start, int end) {
    QLineEdit* edit = Edit(control, "EM_SETSEL: only edit boxes");
    const int length = static_cast<int>(edit->text().size());
    // Both ends are clamped before the length is taken. In a text of 5 characters, 2 to 100
    // becomes 2 to 5, a length of 3; 4 to 1 gives a length of -3, which Qt selects backwards from
    // 4.
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    edit->setSelection(start, end - start);
}

void TellReaderOfChange(WndRecord& control) {
    if (control.kind != WndKind::GroupBox)
        AfxUnsupported("TellReaderOfChange: only a group box");
    static_cast<CGroupFrame*>(control.widget.data())->TellReader();
}
