#pragma once

// The keyboard and wheel input of a dialog that Qt's own handling gets wrong for it: an
// Alt combination is a command, never text; a mnemonic is found by the key's place when the
// active layout has no such letter; and the wheel scrolls the view in steps the dialog sees
// as its own scroll messages. Installed on every control of the dialog. Private to the layer.

#include <QObject>
#include <Qt>

class CHostDialog;
class QAbstractButton;
class QKeyEvent;
class QWheelEvent;
struct WndRecord;

class CHostInput : public QObject {
public:
    explicit CHostInput(CHostDialog* host);

    // The modifiers held with the key being handled now.
    static Qt::KeyboardModifiers KeyModifiers() { return s_keyModifiers; }

    // The dialog's own look at a key first (its accelerators), as a message to target.
    bool PreTranslate(WndRecord* target, QKeyEvent* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Menu key, or Shift+F10, while the pointer is over the picture: its menu, there.
    bool PictureMenuKey(QKeyEvent* e);
    bool AltKey(QKeyEvent* e);
    // F10 alone: into the menu bar, its first menu open.
    bool MenuBarKey(QKeyEvent* e);
    // Opens the menu bar's menu at nIndex; false when the bar or the menu is not there.
    bool OpenMenu(int nIndex);
    // Clicks the button now, as Enter and the mouse do, and shows it pressed a moment after.
    static void ClickAtOnce(QAbstractButton* button);
    bool Wheel(QObject* watched, QWheelEvent* e);
    // Sends nSteps one-pixel steps (forward when positive) to the bar, then the end of the
    // scroll.
    void StepBar(WndRecord* bar, int nSteps);

    static inline Qt::KeyboardModifiers s_keyModifiers;
    CHostDialog* m_pHost;
    int m_nAngleX = 0, m_nAngleY = 0; // eighths of a degree not yet turned into steps
    bool m_bAltAlone = false;         // Alt is down, and nothing else has been pressed since
};
