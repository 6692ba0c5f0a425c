/*
 * Carries out the CWnd calls, and the free window functions beside them, on Qt widgets. Each HWND
 * is a record that holds the widget, the window's kind, its style, its timers and up to two CWnd
 * objects, and most calls look up the widget or the host dialog there and translate coordinates or
 * text on the way. Messages take one path: SendMessageA passes a dialog's to WindowProc, which
 * finds the handler in the message map, unpacks the parameters for it, and falls back on
 * DefWindowProc where there is none. Timers and accelerators join the same path by sending
 * WM_TIMER and WM_COMMAND. What the layer does not support ends in AfxUnsupported, and the code
 * after such a check counts on it not coming back.
 */
#include "platform/Wnd.h"

#include "platform/Format.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"
#include "platform/Unsupported.h"
#include "platform/WinApp.h"
#include "platform/qt/Controls.h"
#include "platform/qt/HostDialog.h"
#include "platform/qt/HostInput.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QMessageBox>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// A point of the screen as a message carries it: signed 16-bit coordinates.
POINT ScreenPointOf(LPARAM lParam) {
    // The words are cut from an unsigned value and then read as signed, so places left of or above
    // the main screen survive: 0x0010FFF6 gives x = -10, y = 16.
    const auto at = static_cast<WPARAM>(lParam);
    return POINT{static_cast<std::int16_t>(LOWORD(at)), static_cast<std::int16_t>(HIWORD(at))};
}

} // namespace

// A temporary wrapper also holds a handle without being its permanent object, so the record is
// changed only when it points back here. The widget and the record are left alone.
CWnd::~CWnd() {
    if (m_hWnd != nullptr && m_hWnd->permanent == this)
        m_hWnd->permanent = nullptr;
}

// The attached object comes first; without one, a wrapper is made once and reused for later calls.
// The record owns that wrapper, so callers must not delete it, nor keep it past an Attach, which
// destroys it. A null handle gives null.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == nullptr)
        return nullptr;
    if (hWnd->permanent != nullptr)
        return hWnd->permanent;
    if (!hWnd->temporary) {
        // The wrapper is made by the window's kind because callers cast it down unchecked, as
        // WindowProc does to CScrollBar.
        hWnd->temporary = MakeWrapper(hWnd->kind);
        hWnd->temporary->m_hWnd = hWnd;
    }
    return hWnd->temporary.get();
}

// A window has one permanent object at most: a second Attach fails and changes nothing until the
// first object detaches or is destroyed.
BOOL CWnd::Attach(HWND hWnd) {
    if (hWnd == nullptr || hWnd->permanent != nullptr)
        return FALSE;
    m_hWnd = hWnd;
    hWnd->permanent = this;
    if (hWnd->temporary) {
        // The wrapper lets go of the handle before it is destroyed. Pointers to it from an earlier
        // FromHandle are invalid from here on.
        hWnd->temporary->m_hWnd = nullptr;
        hWnd->temporary.reset();
    }
    return TRUE;
}

// Only the link is undone: the window lives on, and a later FromHandle gives a temporary wrapper
// for it.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h != nullptr && h->permanent == this)
        h->permanent = nullptr;
    m_hWnd = nullptr;
    return h;
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    // A top-level window's rectangle takes in its frame.
    const QWidget* w = m_hWnd->widget;
    // A control's own geometry is relative to its parent, so its size comes from rect() and its
    // place from mapping its corner to the screen.
    const QRect frame = w->isWindow() ? w->frameGeometry() : w->rect();
    const QPoint topLeft = w->isWindow() ? frame.topLeft() : w->mapToGlobal(QPoint(0, 0));
    *lpRect = FromQRect(QRect(topLeft, frame.size()));
}

namespace {

// Where a window's client area starts within its widget: below the dialog's menu bar.
int ClientTopOf(HWND hWnd) {
    return hWnd->kind == WndKind::Dialog ? hWnd->host->ClientTop() : 0;
}

} // namespace

// The origin is 0,0 by definition, so right and bottom are the width and height. For a dialog the
// host gives the size, as the widget's own would count the menu bar.
void CWnd::GetClientRect(LPRECT lpRect) const {
    const QWidget* w = m_hWnd->widget;
    const QSize size = m_hWnd->kind == WndKind::Dialog ? m_hWnd->host->ClientSize() : w->size();
    *lpRect = RECT{0, 0, size.width(), size.height()};
}

// Both corners are moved by the same offset, so the size is kept. With the dialog's widget at
// (100, 50) on the screen and a menu bar 20 high, (110, 90) maps to (10, 40) in the widget and to
// (10, 20) in the client area.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    const QPoint top(0, ClientTopOf(m_hWnd));
    const QPoint tl = m_hWnd->widget->mapFromGlobal(QPoint(lpRect->left, lpRect->top)) - top;
    const QPoint br = m_hWnd->widget->mapFromGlobal(QPoint(lpRect->right, lpRect->bottom)) - top;
    *lpRect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    const QPoint p = m_hWnd->widget->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y)) -
                     QPoint(0, ClientTopOf(m_hWnd));
    *lpPoint = POINT{p.x(), p.y()};
}

BOOL CWnd::SetMenu(CMenu* pMenu) {
    if (m_hWnd == nullptr || m_hWnd->kind != WndKind::Dialog)
        AfxUnsupported("SetMenu: only the dialog");
    m_hWnd->host->SetMenuBar(pMenu != nullptr ? pMenu->GetSafeHmenu() : nullptr);
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    QWidget* w = m_hWnd->widget;
    if (w->isWindow())
        AfxUnsupported("MoveWindow: only controls");
    // A control's place is in its dialog's client area.
    w->setGeometry(x, y + m_hWnd->host->ClientTop(), nWidth, nHeight);
    if (bRepaint)
        w->update();
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (nCmdShow != SW_HIDE && nCmdShow != SW_SHOW)
        AfxUnsupported("ShowWindow: only SW_HIDE and SW_SHOW");
    QWidget* w = m_hWnd->widget;
    // isHidden() tells the widget's own state: a control not hidden itself counts as shown even
    // while its dialog is not on the screen yet.
    const bool bWasShown = !w->isHidden();
    w->setVisible(nCmdShow == SW_SHOW);
    return bWasShown;
}

DWORD CWnd::GetStyle() const {
    return m_hWnd->style;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    const DWORD old = m_hWnd->style;
    // Bits are removed first and added after, so a bit named in both ends up set. Of the style,
    // only the maximize box is passed on to the widget here; the other bits just stay in the
    // record for GetStyle.
    m_hWnd->style = (old & ~dwRemove) | dwAdd;
    if (m_hWnd->kind == WndKind::Dialog)
        m_hWnd->widget->setWindowFlag(Qt::WindowMaximizeButtonHint,
                                      (m_hWnd->style & WS_MAXIMIZEBOX) != 0);
    return old != m_hWnd->style;
}

BOOL CWnd::IsIconic() const {
    return m_hWnd->widget->isMinimized();
}

// An ID the host does not know gives null, by way of FromHandle.
CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(m_hWnd->host->Child(static_cast<UINT>(nID)));
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    if (bSigned)
        AfxUnsupported("GetDlgItemInt: only unsigned");
    HWND item = m_hWnd->host->Child(static_cast<UINT>(nID));
    // A missing control must stop here, since item is dereferenced next.
    if (item == nullptr)
        AfxUnsupported("GetDlgItemInt: no such control");
    return ParseUnsigned(ToAnsi(ControlText(*item)).c_str(), lpTrans);
}

void CWnd::SetDlgItemTextA(int nID, LPCSTR lpszString) {
    HWND item = m_hWnd->host->Child(static_cast<UINT>(nID));
    if (item == nullptr)
        AfxUnsupported("SetDlgItemTextA: no such control");
    SetControlText(*item, FromAnsi(lpszString));
}

void CWnd::SetWindowTextA(LPCSTR lpszString) {
    if (m_hWnd == nullptr || m_hWnd->kind != WndKind::Dialog)
        AfxUnsupported("SetWindowTextA: only the dialog");
    m_hWnd->widget->setWindowTitle(FromAnsi(lpszString));
}

void CWnd::SetReaderFollows(BOOL bFollows) {
    if (m_hWnd == nullptr || m_hWnd->kind != WndKind::Dialog)
        AfxUnsupported("SetReaderFollows: only the dialog");
    m_hWnd->host->SetReaderFollows(bFollows != FALSE);
}

// Returns the number of bytes copied without the closing zero. With nMaxCount 5 the title "Window"
// becomes "Wind" and the result is 4; with zero or less the buffer is not touched.
int CWnd::GetWindowTextA(LPSTR lpszStringBuf, int nMaxCount) const {
    if (m_hWnd == nullptr || m_hWnd->kind != WndKind::Dialog)
        AfxUnsupported("GetWindowTextA: only the dialog");
    if (nMaxCount <= 0)
        return 0;
    const std::string text = ToAnsi(m_hWnd->widget->windowTitle());
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(nMaxCount - 1));
    std::memcpy(lpszStringBuf, text.data(), n);
    lpszStringBuf[n] = '\0';
    return static_cast<int>(n);
}

LRESULT CWnd::SendMessageA(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
    if (m_hWnd == nullptr || m_hWnd->kind != WndKind::Dialog || lpRect == nullptr ||
        (lpClipRect && !(*lpClipRect == *lpRect)))
        AfxUnsupported("ScrollWindow: only a rectangle of the dialog, clipped to itself");
    const QRect r = ToQRect(*lpRect);
    // The pixels already shown move in the window's backing store (on X11 a copy inside the
    // server), and only the strips they leave are painted anew.
    const QRegion uncovered = QRegion(r) - r.translated(xAmount, yAmount);
    // Only the uncovered strip becomes invalid: a rectangle 100 high scrolled by yAmount -10
    // leaves its bottom 10 rows, 90 to 99. The strip is kept in client coordinates, unlike the
    // rectangle given to scroll below.
    m_hWnd->invalid += uncovered;
    // The rectangle is the client area's, which starts below the menu bar.
    m_hWnd->host->scroll(xAmount, yAmount, r.translated(0, m_hWnd->host->ClientTop()));
}

int CWnd::MessageBoxA(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    // With the icon bit taken off, what remains must be exactly one of the two button sets; other
    // flags, such as a different default button, are refused.
    const UINT nButtons = nType & ~MB_ICONWARNING;
    if (nButtons != MB_OK && nButtons != MB_YESNO)
        AfxUnsupported("MessageBoxA: only MB_OK or MB_YESNO, with or without MB_ICONWARNING");
    QMessageBox box(m_hWnd->widget->window());
    box.setWindowTitle(FromAnsi(lpszCaption ? lpszCaption : AfxGetAppName()));
    box.setText(FromAnsi(lpszText));
    box.setIcon(nType & MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (nButtons == MB_OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, or closing the box, answers No, while Enter takes the default, Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send further messages to this same window before it returns. The outer message
    // is put back at the end, so that a Default() called after a nested send still passes on the
    // handler's own message.
    const Message outer = m_current;
    m_current = Message{message, wParam, lParam};
    LRESULT result = 0;
    // A command from an accelerator (code 1) is handled as a click is.
    const UINT nCode = message == WM_COMMAND && HIWORD(wParam) != 1 ? HIWORD(wParam) : 0;
    const AFX_MSGMAP_ENTRY* e = FindEntry(message, nCode, LOWORD(wParam));
    if (e == nullptr) {
        result = DefWindowProc(message, wParam, lParam);
    } else {
        // nSig tells which member of pfn holds the handler and how wParam and lParam are unpacked
        // for it. The two must agree in the map entry, or the call goes through the wrong type.
        // Handlers that return nothing leave the result 0.
        switch (e->nSig) {
        case AfxSig_vv:
            (this->*e->pfn.vv)();
            break;
        case AfxSig_cmd:
            (this->*e->pfn.cmd)();
            break;
        case AfxSig_hv:
            result = reinterpret_cast<LRESULT>((this->*e->pfn.hv)());
            break;
        case AfxSig_vuuW: {
            // lParam must be the handle of a scroll bar, or null, which reaches the handler as a
            // null bar.
            auto* bar = static_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
            (this->*e->pfn.vuuW)(LOWORD(wParam), HIWORD(wParam), bar);
            break;
        }
        case AfxSig_vuii:
            (this->*e->pfn.vuii)(static_cast<UINT>(wParam), LOWORD(static_cast<WPARAM>(lParam)),
                                 HIWORD(static_cast<WPARAM>(lParam)));
            break;
        case AfxSig_vWp:
            (this->*e->pfn.vWp)(FromHandle(reinterpret_cast<HWND>(wParam)), ScreenPointOf(lParam));
            break;
        case AfxSig_vb:
            (this->*e->pfn.vb)(static_cast<BOOL>(wParam));
            break;
        case AfxSig_vD:
            (this->*e->pfn.vD)(reinterpret_cast<HDROP>(wParam));
            break;
        case AfxSig_vw:
            (this->*e->pfn.vw)(static_cast<UINT_PTR>(wParam));
            break;
        case AfxSig_bwsp:
            // The high word is signed: 0xFF88 reaches the handler as -120.
            result = (this->*e->pfn.bwsp)(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                                          ScreenPointOf(lParam));
            break;
        // Unlike AfxSig_cmd, the handler is given the command's ID, so one handler can tell
        // several commands apart.
        case AfxSig_cmdr:
            (this->*e->pfn.vu)(LOWORD(wParam));
            break;
        case AfxSig_vMub: {
            // The popup's own record, lent to the handler for the time of the message.
            CMenu popup;
            popup.Attach(reinterpret_cast<HMENU>(wParam));
            (this->*e->pfn.vMub)(&popup, LOWORD(static_cast<WPARAM>(lParam)),
                                 HIWORD(static_cast<WPARAM>(lParam)));
            popup.Detach();
            break;
        }
        case AfxSig_vup:
            (this->*e->pfn.vup)(static_cast<UINT>(wParam), ScreenPointOf(lParam));
            break;
        case AfxSig_end:
            break;
        }
    }
    m_current = outer;
    return result;
}

void CWnd::SetFocus() {
    // Qt's line edit selects all its text when focus comes with the Tab reason, but not with this
    // one.
    if (m_hWnd != nullptr && !m_hWnd->widget.isNull())
        m_hWnd->widget->setFocus(Qt::MouseFocusReason);
}

// Setting an ID that already runs restarts its timer with the new interval instead of adding a
// second one. Ticks go through SendMessageA, which takes WM_TIMER only for a dialog. Returns 0
// when there is no widget to own the timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (m_hWnd == nullptr || m_hWnd->widget.isNull())
        return 0;
    QPointer<QTimer>& pTimer = m_hWnd->timers[nIDEvent];
    if (pTimer.isNull()) {
        // The widget owns the timer, so ticks stop when it is destroyed, and the QPointer in the
        // record turns null by itself.
        pTimer = new QTimer(m_hWnd->widget);
        HWND hWnd = m_hWnd;
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [hWnd, nIDEvent] { ::SendMessageA(hWnd, WM_TIMER, nIDEvent, 0); });
    }
    pTimer->start(static_cast<int>(nElapse));
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (m_hWnd == nullptr)
        return FALSE;
    const auto it = m_hWnd->timers.find(nIDEvent);
    if (it == m_hWnd->timers.end())
        return FALSE;
    // The pointer is null if the timer went with its widget; deleting null does nothing, and the
    // entry is still removed.
    delete it->second.data();
    m_hWnd->timers.erase(it);
    return TRUE;
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
    m_hWnd->widget->setAcceptDrops(bAccept != FALSE);
}

UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch) {
    // This index asks for the number of files, so it must be tested before the range check, which
    // would reject it.
    if (iFile == 0xFFFFFFFFu)
        return static_cast<UINT>(hDrop->files.size());
    if (iFile >= hDrop->files.size())
        return 0;
    const std::string& file = hDrop->files[iFile];
    if (lpszFile != nullptr && cch > 0) {
        const std::size_t n = std::min<std::size_t>(file.size(), cch - 1);
        std::memcpy(lpszFile, file.data(), n);
        lpszFile[n] = '\0';
    }
    // The full length is returned even when the copy was cut or no buffer was given, so a caller
    // can ask first and then allocate one byte more. For "/a/b.txt" and cch 5 the buffer gets
    // "/a/b" and the result is 8.
    return static_cast<UINT>(file.size());
}

void DragFinish(HDROP) {}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// For use inside a handler: it hands the message being handled, with its original parameters, to
// the default handling.
LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETICON:
        if (m_hWnd && m_hWnd->kind == WndKind::Dialog)
            m_hWnd->host->SetIcon(wParam, reinterpret_cast<HICON>(lParam));
        return 0;
    case WM_ICONERASEBKGND:
        // The background behind the icon of a minimised window: the dialog's own colour.
        if (const HDC hDC = reinterpret_cast<HDC>(wParam); hDC && hDC->painter) {
            const QWidget* w = m_hWnd->widget;
            hDC->painter->fillRect(w->rect(), w->palette().window());
            m_hWnd->painted += w->rect();
        }
        return 1;
    default:
        // Paint, size, scroll and commands need nothing beyond what the layer already did.
        return 0;
    }
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}

// The record can outlast its widget, so a handle that is not null may still name a window that is
// gone.
BOOL IsWindow(HWND hWnd) {
    return hWnd != nullptr && !hWnd->widget.isNull();
}

void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
    const bool bKnown = event == EVENT_OBJECT_NAMECHANGE || event == EVENT_OBJECT_DESCRIPTIONCHANGE;
    if (!bKnown || idObject != OBJID_CLIENT || idChild != CHILDID_SELF || hwnd == nullptr ||
        hwnd->kind != WndKind::GroupBox)
        AfxUnsupported("NotifyWinEvent: only a group box's name or description");
    // The kind of event is not passed on: a new name and a new description lead to the same call.
    TellReaderOfChange(*hwnd);
}

// The call is synchronous: the handler has finished when it returns. A dialog must have its
// permanent CWnd attached, since its messages go straight there; a control takes only EM_SETSEL,
// with the start in wParam and the end in lParam.
LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hWnd == nullptr)
        return 0;
    if (hWnd->kind == WndKind::Dialog)
        return hWnd->permanent->WindowProc(message, wParam, lParam);
    if (message == EM_SETSEL) {
        SelectControlText(*hWnd, static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    AfxUnsupported("SendMessageA: this message to a control");
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL) {
    if (hWnd == nullptr || hWnd->kind != WndKind::Dialog)
        AfxUnsupported("InvalidateRect: only the dialog");
    QWidget* surface = hWnd->host->Surface();
    const QRect r = lpRect ? ToQRect(*lpRect) : surface->rect();
    // The area is noted in the record as well as given to Qt, whose update() only schedules the
    // painting. A null lpRect stands for the whole surface.
    hWnd->invalid += r;
    surface->update(r);
    return TRUE;
}

int TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
    if (hWnd == nullptr || hAccTable == nullptr || lpMsg == nullptr ||
        (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return 0;
    const Qt::KeyboardModifiers mods = CHostInput::KeyModifiers();
    BYTE fHeld = FVIRTKEY;
    if (mods & Qt::ShiftModifier)
        fHeld |= FSHIFT;
    if (mods & Qt::ControlModifier)
        fHeld |= FCONTROL;
    if (mods & Qt::AltModifier)
        fHeld |= FALT;
    for (std::size_t i = 0; i < hAccTable->nEntries; ++i) {
        const ACCEL& accel = hAccTable->entries[i];
        // The modifiers must match exactly: an entry for Ctrl+T does not fire on Ctrl+Shift+T. As
        // fHeld starts from FVIRTKEY, an entry without that flag never matches.
        if (accel.key == lpMsg->wParam && accel.fVirt == fHeld) {
            // The 1 in the high word marks an accelerator, which WindowProc turns into code 0, as
            // for a click. The key counts as used whether or not a handler was found, and the
            // first matching entry wins.
            SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(accel.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

int GetSystemMetrics(int nIndex) {
    if (nIndex == SM_CXICON || nIndex == SM_CYICON)
        return 32;
    AfxUnsupported("GetSystemMetrics");
}
