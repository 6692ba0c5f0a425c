#pragma once

// One static message map per window class: a table of the messages and commands the class
// handles, chained to its base class's table. A window turns each message into a call of the
// first matching entry, searching from its own class towards the base.

#include "platform/WinTypes.h"

class CCmdTarget;
class CWnd;
class CScrollBar;

using AFX_PMSG = void (CCmdTarget::*)();

// A handler, under the type its signature gives.
union AfxHandler {
    AFX_PMSG cmd;
    void (CWnd::*vv)();
    HCURSOR (CWnd::*hv)();
    void (CWnd::*vuuW)(UINT, UINT, CScrollBar*);
    void (CWnd::*vuii)(UINT, int, int);
    void (CWnd::*vWp)(CWnd*, POINT);
    void (CWnd::*vb)(BOOL);
    void (CWnd::*vD)(HDROP);
    void (CWnd::*vw)(UINT_PTR);
    BOOL (CWnd::*bwsp)(UINT, short, POINT);
    void (CWnd::*vu)(UINT);
    void (CWnd::*vMub)(class CMenu*, UINT, BOOL);
    void (CWnd::*vup)(UINT, POINT);
};

// How the arguments of a message reach a handler.
enum AfxSig : UINT {
    AfxSig_end = 0,
    AfxSig_vv,   // void ()
    AfxSig_hv,   // HCURSOR ()
    AfxSig_vuuW, // void (UINT code, UINT pos, CScrollBar*)
    AfxSig_vuii, // void (UINT type, int cx, int cy)
    AfxSig_cmd,  // void (), for a command id and notification code
    AfxSig_vWp,  // void (CWnd* window, POINT screen position)
    AfxSig_vb,   // void (BOOL)
    AfxSig_vD,   // void (HDROP dropped files)
    AfxSig_bwsp, // BOOL (UINT keys, short turn, POINT screen position)
    AfxSig_vw,   // void (UINT_PTR timer)
    AfxSig_cmdr, // void (UINT id), for a command of a range of ids
    AfxSig_vMub, // void (CMenu* popup, UINT index, BOOL system menu)
    AfxSig_vup,  // void (UINT keys, POINT client position)
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    AfxSig nSig;
    AfxHandler pfn;
    UINT nLastID = 0; // a range of commands: nID to nLastID
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, AfxSig_end, {                                                                     \
            .cmd = nullptr                                                                         \
        }                                                                                          \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};  \
    return &messageMap;                                                                            \
    }

// A handler of a derived class, as a member of the class its signature names.
#define AFX_HANDLER(field, type, member)                                                           \
    { .field = static_cast<type>(member) }

#define ON_WM_PAINT()                                                                              \
    {WM_PAINT, 0, 0, AfxSig_vv, AFX_HANDLER(vv, void(CWnd::*)(), &ThisClass::OnPaint)},
#define ON_WM_QUERYDRAGICON()                                                                      \
    {WM_QUERYDRAGICON, 0, 0, AfxSig_hv,                                                            \
     AFX_HANDLER(hv, HCURSOR(CWnd::*)(), &ThisClass::OnQueryDragIcon)},
#define ON_WM_HSCROLL()                                                                            \
    {WM_HSCROLL, 0, 0, AfxSig_vuuW,                                                                \
     AFX_HANDLER(vuuW, void(CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnHScroll)},
#define ON_WM_VSCROLL()                                                                            \
    {WM_VSCROLL, 0, 0, AfxSig_vuuW,                                                                \
     AFX_HANDLER(vuuW, void(CWnd::*)(UINT, UINT, CScrollBar*), &ThisClass::OnVScroll)},
#define ON_WM_SIZE()                                                                               \
    {WM_SIZE, 0, 0, AfxSig_vuii,                                                                   \
     AFX_HANDLER(vuii, void(CWnd::*)(UINT, int, int), &ThisClass::OnSize)},
#define ON_WM_CONTEXTMENU()                                                                        \
    {WM_CONTEXTMENU, 0, 0, AfxSig_vWp,                                                             \
     AFX_HANDLER(vWp, void(CWnd::*)(CWnd*, POINT), &ThisClass::OnContextMenu)},
#define ON_WM_DESTROY()                                                                            \
    {WM_DESTROY, 0, 0, AfxSig_vv, AFX_HANDLER(vv, void(CWnd::*)(), &ThisClass::OnDestroy)},
#define ON_WM_ENDSESSION()                                                                         \
    {WM_ENDSESSION, 0, 0, AfxSig_vb,                                                               \
     AFX_HANDLER(vb, void(CWnd::*)(BOOL), &ThisClass::OnEndSession)},
#define ON_WM_MOUSEWHEEL()                                                                         \
    {WM_MOUSEWHEEL, 0, 0, AfxSig_bwsp,                                                             \
     AFX_HANDLER(bwsp, BOOL(CWnd::*)(UINT, short, POINT), &ThisClass::OnMouseWheel)},
#define ON_WM_DROPFILES()                                                                          \
    {WM_DROPFILES, 0, 0, AfxSig_vD, AFX_HANDLER(vD, void(CWnd::*)(HDROP), &ThisClass::OnDropFiles)},
#define ON_WM_TIMER()                                                                              \
    {WM_TIMER, 0, 0, AfxSig_vw, AFX_HANDLER(vw, void(CWnd::*)(UINT_PTR), &ThisClass::OnTimer)},
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxSig_cmd,                                    \
     AFX_HANDLER(cmd, AFX_PMSG, &ThisClass::memberFxn)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                    \
    {WM_COMMAND,                                                                                   \
     BN_CLICKED,                                                                                   \
     static_cast<UINT>(id),                                                                        \
     AfxSig_cmdr,                                                                                  \
     AFX_HANDLER(vu, void(CWnd::*)(UINT), &ThisClass::memberFxn),                                  \
     static_cast<UINT>(idLast)},
#define ON_WM_LBUTTONDOWN()                                                                        \
    {WM_LBUTTONDOWN, 0, 0, AfxSig_vup,                                                             \
     AFX_HANDLER(vup, void(CWnd::*)(UINT, POINT), &ThisClass::OnLButtonDown)},
#define ON_WM_LBUTTONDBLCLK()                                                                      \
    {WM_LBUTTONDBLCLK, 0, 0, AfxSig_vup,                                                           \
     AFX_HANDLER(vup, void(CWnd::*)(UINT, POINT), &ThisClass::OnLButtonDblClk)},
#define ON_WM_INITMENUPOPUP()                                                                      \
    {WM_INITMENUPOPUP, 0, 0, AfxSig_vMub,                                                          \
     AFX_HANDLER(vMub, void(CWnd::*)(CMenu*, UINT, BOOL), &ThisClass::OnInitMenuPopup)},
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxSig_cmd,                                    \
     AFX_HANDLER(cmd, AFX_PMSG, &ThisClass::memberFxn)},

// The root of every class with a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry of this object's maps for the message, or null.
    const AFX_MSGMAP_ENTRY* FindEntry(UINT nMessage, UINT nCode, UINT nID) const;
};
