#pragma once

// The Qt window behind a CDialog: it builds the controls of the dialog template, turns Qt's
// events into the dialog's messages and paints the dialog's client surface. Private to the
// layer.

#include "platform/Resources.h"
#include "platform/qt/Records.h"

#include <QDialog>

#include <memory>
#include <vector>

class CDialog;
class CHostInput;
class QKeyEvent;
class QMenuBar;
class QPainter;

class CHostDialog : public QDialog {
public:
    CHostDialog(CDialog* pOwner, const DialogTemplate& tmpl);
    ~CHostDialog() override;

    HWND Hwnd() { return &m_self; }
    CDialog* Owner() const { return m_pOwner; }
    HWND Child(UINT id);
    // The controls in template order; the control whose widget w is; a scroll bar.
    std::vector<WndRecord*> Controls() const;
    WndRecord* RecordOf(const QObject* w) const;
    WndRecord* ScrollBar(bool bVertical) const;
    QWidget* Surface() const { return m_pSurface; }
    // The menu bar above the client area, made from the record (null: none); the client area
    // keeps its size and the window grows or shrinks by the bar's height.
    void SetMenuBar(MenuRecord* record);
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // Where the client area starts within the window: below the menu bar, if any.
    int ClientTop() const { return m_nClientTop; }
    QSize ClientSize() const { return QSize(width(), height() - m_nClientTop - m_nBarHeight); }
    // A bar below the client area, a child of this window; shown, the window grows by its
    // height and the client keeps its size, as with the menu bar.
    void SetBottomBar(QWidget* bar) { m_pBottomBar = bar; }
    void ShowBottomBar(bool bShow);
    // Whether a screen reader hears each change of a control's text as it is made.
    bool ReaderFollows() const { return m_bReaderFollows; }
    void SetReaderFollows(bool bFollows) { m_bReaderFollows = bFollows; }

    // Ends the dialog: a modal run returns, a modeless window hides.
    void End(int nResult);
    // The size message Windows sends while it creates a dialog, before its set-up.
    void SendCreationSize();
    void SetIcon(WPARAM which, HICON hIcon);
    // A click of a push button, and a scroll bar's code as WM_HSCROLL or WM_VSCROLL.
    void SendCommand(WndRecord* button);
    void SendScroll(UINT message, WndRecord* bar, UINT code, int pos);
    // A request for the context menu of a control, at a point of the screen.
    void SendContextMenu(WndRecord* control, QPoint at);
    // A press of the left button at a point of the client area, as WM_LBUTTONDOWN, or the
    // second press of a double click, as WM_LBUTTONDBLCLK.
    void SendClick(QPoint client, bool bDouble);
    // A turn of the wheel with keys held, as WM_MOUSEWHEEL; whether the dialog took it.
    bool SendWheel(UINT keys, int nDelta, QPoint at);
    // A key pressed in another window of the dialog's (the facts or the help window), looked
    // at as the dialog looks at its own: its accelerators. Whether it was one.
    bool TranslateKey(QKeyEvent* e);
    // The paint message over region of the client surface; what the dialog leaves unpainted
    // there gets the dialog's colour.
    void PaintClient(QPainter& painter, const QRegion& region);

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Files dropped on a window that accepts them come as WM_DROPFILES.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
    void SendSize(UINT type, QSize size);
    // The size of a window that is not minimised, as restored or maximised.
    void SendShownSize();
    // The client surface and the bars placed in the window as it is now; a new client size
    // is sent.
    void LayOut();

    CDialog* m_pOwner;
    WndRecord m_self;
    std::vector<std::unique_ptr<WndRecord>> m_children;
    QWidget* m_pSurface = nullptr;
    CHostInput* m_pInput = nullptr;
    QSize m_lastSize;
    QMenuBar* m_pMenuBar = nullptr;
    int m_nClientTop = 0;
    QWidget* m_pBottomBar = nullptr;
    int m_nBarHeight = 0; // the bottom bar's while it shows
    bool m_bReaderFollows = true;
    HICON m_hBigIcon = nullptr, m_hSmallIcon = nullptr;
};
