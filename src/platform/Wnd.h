#pragma once

#include "platform/MessageMap.h"
#include "platform/WinTypes.h"

#include <string>

class CMenu;
class CScrollBar;

// A window wrapper: the dialog or one of its controls. The handlers of the messages a class
// routes in its message map are members named after the message.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);

    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    BOOL ShowWindow(int nCmdShow);
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    DWORD GetStyle() const;
    BOOL IsIconic() const;

    CWnd* GetDlgItem(int nID) const;
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void SetDlgItemTextA(int nID, LPCSTR lpszString);
    // The dialog's title, in code page 1251; GetWindowTextA copies at most nMaxCount - 1
    // bytes of it and a NUL, and returns how many it copied.
    void SetWindowTextA(LPCSTR lpszString);
    int GetWindowTextA(LPSTR lpszStringBuf, int nMaxCount) const;
    LRESULT SendMessageA(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    // Moves what the window shows inside lpRect by (xAmount, yAmount), keeping what lands
    // inside lpClipRect, and invalidates what the move uncovers there.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr,
                      LPCRECT lpClipRect = nullptr);
    int MessageBoxA(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);
    // Sends the window WM_TIMER with the timer's id every nElapse milliseconds, from the
    // event loop, until KillTimer; a second SetTimer of the id restarts it. Returns the id.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // Whether files dropped on the window reach it as WM_DROPFILES.
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // Gives the window the keyboard's focus.
    void SetFocus();

    // The dialog's menu bar, above its client area, which keeps its size: the window grows
    // by the bar's height. Null takes the bar away. The menu lives while the bar shows it;
    // each of its submenus is sent WM_INITMENUPOPUP as it opens, to set its items then.
    BOOL SetMenu(CMenu* pMenu);

    // Whether a screen reader hears each change of a control's text as it is made, as at
    // first. While it does not, the texts change silently, and NotifyWinEvent tells of one.
    void SetReaderFollows(BOOL bFollows);

    // What a screen reader says of the window's picture, in code page 1251; nothing unless a
    // window class describes one.
    virtual std::string GetAccessibleDescription() const { return {}; }
    // The tip shown while the pointer rests at a client point of the window's picture (1251);
    // empty for the picture's own tip.
    virtual std::string GetToolTipAt(POINT) const { return {}; }

    // Runs the message through this window's message map, or the default handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Sees a key message for this window or one of its controls before the control does;
    // TRUE when it was handled and goes no further.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    HWND m_hWnd = nullptr;

protected:
    // The default handling of the message being handled now.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    // Binds this wrapper to an existing window.
    BOOL Attach(HWND hWnd);
    HWND Detach();

    friend void DDX_Control(class CDataExchange* pDX, int nIDC, CWnd& rControl);

private:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    Message m_current{0, 0, 0};
};

BOOL IsWindow(HWND hWnd);
// With iFile 0xFFFFFFFF the number of files dropped; else copies the name of file iFile (in
// the file system's own encoding, cut to cch - 1 bytes) and returns its length, without the
// NUL: with a null buffer the length alone.
UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch);
// Done with the drop; the window keeps its files only while it handles WM_DROPFILES.
void DragFinish(HDROP hDrop);
LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Tells a screen reader that the name or the description (event) of the window changed.
void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi);
int GetSystemMetrics(int nIndex);
// A key message that is one of the table's accelerators becomes that command, sent to
// hWnd as WM_COMMAND with the code 1; returns whether it was one.
int TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
