#include "platform/qt/HostInput.h"

#include "platform/Dialog.h"
#include "platform/qt/Controls.h"
#include "platform/qt/HostDialog.h"
#include "platform/qt/Mnemonics.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>
#include <vector>

namespace {

// What one notch of a wheel (120 eighths of a degree) scrolls: the desktop's number of
// lines, each the height of a label line of the node font.
int PixelsPerNotch() {
    const HGDIOBJ font = GetStockObject(SYSTEM_FIXED_FONT);
    return QApplication::wheelScrollLines() * font->glyphs->Height();
}

// A point of a control, in its dialog's client area (below the menu bar).
QPoint ClientPoint(const CHostDialog& host, const WndRecord& control, QPoint local) {
    return control.widget->mapTo(&host, local) - QPoint(0, host.ClientTop());
}

} // namespace

CHostInput::CHostInput(CHostDialog* host) : QObject(host), m_pHost(host) {}

bool CHostInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt pressed and let go with nothing between moves into the menu bar.
        m_bAltAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                      (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        return MenuBarKey(key) || PreTranslate(m_pHost->RecordOf(watched), key) ||
               PictureMenuKey(key) || AltKey(key);
    }
    case QEvent::ShortcutOverride:
        // Every key press is offered here before any shortcut may take it: a letter pressed
        // with Alt is a command (a button's or a menu's), and Alt's release is then no longer
        // a move into the bar.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            m_bAltAlone = false;
        return false;
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && m_bAltAlone && !key->isAutoRepeat()) {
            m_bAltAlone = false;
            return OpenMenu(0);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        m_bAltAlone = false;
        // A left click on the view is the dialog's, at its point of the client area.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const WndRecord* over = m_pHost->RecordOf(watched);
        if (over != nullptr && over->kind == WndKind::GroupBox &&
            mouse->button() == Qt::LeftButton) {
            m_pHost->SendClick(ClientPoint(*m_pHost, *over, mouse->position().toPoint()),
                               event->type() == QEvent::MouseButtonDblClick);
        }
        return false;
    }
    case QEvent::Wheel:
        return Wheel(watched, static_cast<QWheelEvent*>(event));
    case QEvent::Shortcut:
        // A button's own mnemonic (the only shortcut a button has) clicks it at once, where
        // Qt would animate the click first; one the buttons share moves the focus, as Qt does.
        if (auto* button = qobject_cast<QAbstractButton*>(watched);
            button != nullptr && !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
            m_pHost->RecordOf(watched) != nullptr) {
            ClickAtOnce(button);
            return true;
        }
        return false;
    case QEvent::ToolTip: {
        // Over the view, the dialog may have a tip of its own for the point.
        const WndRecord* over = m_pHost->RecordOf(watched);
        if (over == nullptr || over->kind != WndKind::GroupBox)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint client = ClientPoint(*m_pHost, *over, help->pos());
        const std::string tip = m_pHost->Owner()->GetToolTipAt(POINT{client.x(), client.y()});
        if (tip.empty())
            return false;
        QToolTip::showText(help->globalPos(), FromAnsi(tip.c_str()), over->widget);
        return true;
    }
    case QEvent::ContextMenu:
        // A right click on the view is the dialog's to answer, with a menu of its own.
        if (WndRecord* over = m_pHost->RecordOf(watched); over && over->kind == WndKind::GroupBox) {
            m_pHost->SendContextMenu(over, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    default:
        return false;
    }
}

namespace {

// The key as a virtual key: letters and digits by their upper-case ASCII codes. A letter of
// a layout that is not Latin is the Latin letter of its key's place, so that Ctrl+Shift+C
// is the same key under a Russian layout.
UINT VirtualKeyOf(const QKeyEvent& e) {
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + static_cast<UINT>(k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + static_cast<UINT>(k - Qt::Key_0);
    if (k == Qt::Key_F10)
        return VK_F10;
    if (k == Qt::Key_F5)
        return VK_F5;
    if (k == Qt::Key_F1)
        return VK_F1;
    if (k == Qt::Key_F2)
        return VK_F2;
    switch (k) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    default:
        break;
    }
    const bool bKeypad = e.modifiers() & Qt::KeypadModifier;
    if (k == Qt::Key_Plus || k == Qt::Key_Equal)
        return bKeypad ? VK_ADD : VK_OEM_PLUS;
    if (k == Qt::Key_Minus || k == Qt::Key_Underscore)
        return bKeypad ? VK_SUBTRACT : VK_OEM_MINUS;
    if (k == Qt::Key_Menu)
        return VK_APPS;
    if (const QChar c = mnemonics::LatinLetterAtX11Key(e.nativeScanCode()); !c.isNull())
        return c.toUpper().unicode();
    return 0;
}

} // namespace

bool CHostInput::PreTranslate(WndRecord* target, QKeyEvent* e) {
    const UINT vk = VirtualKeyOf(*e);
    if (vk == 0 || target == nullptr)
        return false;
    const Qt::KeyboardModifiers outer = s_keyModifiers;
    s_keyModifiers = e->modifiers();
    MSG msg{target, e->modifiers() & Qt::AltModifier ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 0};
    const bool bHandled = m_pHost->Owner()->PreTranslateMessage(&msg) != FALSE;
    s_keyModifiers = outer;
    return bHandled;
}

bool CHostInput::PictureMenuKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool bMenuKey = (e->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
                          (e->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
    if (!bMenuKey)
        return false;
    // Under the pointer when it is over the picture, else at the picture's centre: from
    // anywhere in the dialog.
    WndRecord* picture = nullptr;
    for (WndRecord* control : m_pHost->Controls())
        if (control->kind == WndKind::GroupBox && control->widget->isVisible()) {
            picture = control;
            break;
        }
    if (picture == nullptr)
        return false;
    const QPoint pointer = QCursor::pos();
    const bool bOver = picture->widget->rect().contains(picture->widget->mapFromGlobal(pointer));
    m_pHost->SendContextMenu(
        picture, bOver ? pointer : picture->widget->mapToGlobal(picture->widget->rect().center()));
    return true;
}

// A key press reaches a control only when no shortcut of the active layout took it, so an
// Alt combination here has no mnemonic under the letter it produces.
bool CHostInput::MenuBarKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return e->key() == Qt::Key_F10 && mods == Qt::NoModifier && OpenMenu(0);
}

bool CHostInput::OpenMenu(int nIndex) {
    QMenuBar* bar = m_pHost->MenuBar();
    if (bar == nullptr || !bar->isVisible() || nIndex < 0 || nIndex >= bar->actions().size())
        return false;
    QAction* title = bar->actions()[nIndex];
    if (!title->isEnabled())
        return false;
    bar->setActiveAction(title);
    return true;
}

bool CHostInput::AltKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers();
    // AltGr, which some layouts need for text, comes as Ctrl+Alt or as a group switch.
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // A button's letter by its key's place: a Russian letter on any layout, and a Latin one on
    // a layout that types no Latin letter there (on a Latin layout, the letter typed is the
    // one Qt has matched already).
    const QChar russian = mnemonics::RussianLetterAtX11Key(e->nativeScanCode());
    const bool bLatinTyped = !e->text().isEmpty() && e->text().front().toLower() >= u'a' &&
                             e->text().front().toLower() <= u'z';
    const QChar latin = bLatinTyped ? QChar() : mnemonics::LatinLetterAtX11Key(e->nativeScanCode());
    if (!russian.isNull() || !latin.isNull()) {
        std::vector<WndRecord*> buttons;
        for (WndRecord* control : m_pHost->Controls())
            if (const QChar mnemonic = MnemonicOf(*control);
                !mnemonic.isNull() && (mnemonic == russian || mnemonic == latin) &&
                control->widget->isEnabled() && control->widget->isVisible())
                buttons.push_back(control);
        if (buttons.size() == 1) {
            // As a mnemonic of one button does: press it.
            ClickAtOnce(static_cast<QAbstractButton*>(buttons.front()->widget.data()));
            return true;
        }
        if (!buttons.empty()) {
            // Shared by several: the focus moves on to the next of them.
            std::size_t next = 0;
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i]->widget->hasFocus())
                    next = (i + 1) % buttons.size();
            buttons[next]->widget->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    // A menu's title by its key's place, its letter in a Russian or a Latin layout.
    if (QMenuBar* bar = m_pHost->MenuBar(); bar != nullptr && bar->isVisible()) {
        const std::uint32_t nKey = e->nativeScanCode();
        const QChar russian = mnemonics::RussianLetterAtX11Key(nKey),
                    latin = mnemonics::LatinLetterAtX11Key(nKey);
        const QList<QAction*> titles = bar->actions();
        for (int i = 0; i < titles.size(); ++i) {
            const QChar letter = mnemonics::Of(titles[i]->text());
            if (!letter.isNull() && (letter == russian || letter == latin))
                return OpenMenu(i);
        }
    }
    // Not a command, and never text.
    return !e->text().isEmpty() && e->text().front().isPrint();
}

void CHostInput::ClickAtOnce(QAbstractButton* button) {
    // The click is reported before anything is drawn; the button shows itself pressed for a
    // moment after, as a click by the mouse would have.
    const QPointer<QAbstractButton> pressed(button);
    button->click();
    if (pressed.isNull() || !pressed->isVisible())
        return;
    pressed->setDown(true);
    QTimer::singleShot(100, pressed, [pressed] {
        if (!pressed.isNull())
            pressed->setDown(false);
    });
}

bool CHostInput::Wheel(QObject* watched, QWheelEvent* e) {
    const WndRecord* over = m_pHost->RecordOf(watched);
    if (over == nullptr || (over->kind != WndKind::GroupBox && over->kind != WndKind::ScrollBar))
        return false;
    const QPoint angle = e->angleDelta(), pixels = e->pixelDelta();
    // With Ctrl the turn is the dialog's own (a zoom); the wheel then never scrolls.
    if (e->modifiers() & Qt::ControlModifier) {
        if (angle.y() != 0)
            m_pHost->SendWheel(MK_CONTROL | (e->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0),
                               angle.y(), e->globalPosition().toPoint());
        e->accept();
        return true;
    }
    const bool bSideways = angle.x() != 0 && angle.y() == 0;
    const bool bHorizontal = bSideways || (e->modifiers() & Qt::ShiftModifier) ||
                             (over->kind == WndKind::ScrollBar && !(over->style & SBS_VERT));
    WndRecord* bar = m_pHost->ScrollBar(!bHorizontal);
    if (bar == nullptr)
        return false;
    // Down, or away, moves the view right or down: a negative delta is a forward step.
    int nSteps = 0;
    if (!pixels.isNull()) {
        nSteps = -(bSideways ? pixels.x() : pixels.y());
    } else {
        int& nAngle = bHorizontal ? m_nAngleX : m_nAngleY;
        nAngle += bSideways ? angle.x() : angle.y();
        const int nNotches = nAngle / 120;
        nAngle -= nNotches * 120;
        nSteps = -nNotches * PixelsPerNotch();
    }
    StepBar(bar, nSteps);
    e->accept();
    return true;
}

void CHostInput::StepBar(WndRecord* bar, int nSteps) {
    if (nSteps == 0)
        return;
    const UINT message = bar->style & SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    const UINT code = nSteps > 0 ? SB_LINEDOWN : SB_LINEUP;
    for (int i = std::abs(nSteps); i > 0; --i)
        m_pHost->SendScroll(message, bar, code, 0);
    m_pHost->SendScroll(message, bar, SB_ENDSCROLL, 0);
}
