#pragma once

// The plain types, handles and constants of the window and drawing services, with the
// values the program's code and its resources are written against.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = DWORD; // 0x00BBGGRR
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LRESULT = std::intptr_t;
using LPCSTR = const char*;
using LPSTR = char*;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
    friend bool operator==(const RECT&, const RECT&) = default;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct POINT {
    LONG x;
    LONG y;
    friend bool operator==(const POINT&, const POINT&) = default;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
using LPSIZE = SIZE*;

// Handles are opaque pointers to the layer's own records.
struct WndRecord;
struct DcRecord;
struct GdiRecord;
struct IconRecord;
struct ModuleRecord;
struct AcceleratorTable;
struct MenuRecord;
struct DropRecord;
using HWND = WndRecord*;
using HDC = DcRecord*;
using HGDIOBJ = GdiRecord*;
using HBITMAP = GdiRecord*;
using HICON = IconRecord*;
using HCURSOR = IconRecord*;
using HINSTANCE = const ModuleRecord*;
using HACCEL = const AcceleratorTable*;
using HMENU = MenuRecord*;
using HDROP = DropRecord*;

constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (std::uint32_t(hi) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return static_cast<WPARAM>(lo) | (WPARAM(hi) << 16);
}
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return BYTE((c >> 16) & 0xFF);
}

// Integer resource names, as the resource functions take them.
inline LPCSTR MAKEINTRESOURCE(std::uintptr_t id) {
    return reinterpret_cast<LPCSTR>(id);
}
inline bool IS_INTRESOURCE(LPCSTR p) {
    return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0;
}
inline LPCSTR RT_GROUP_ICON() {
    return MAKEINTRESOURCE(14);
}
inline LPCSTR RT_ACCELERATOR() {
    return MAKEINTRESOURCE(9);
}

// Window messages.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_LBUTTONDOWN = 0x0201;   // a left click: the keys held, the client point
constexpr UINT WM_LBUTTONDBLCLK = 0x0203; // the second press of a double click
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT EM_SETSEL = 0x00B1;

// NotifyWinEvent: what changed, of which part of a window.
constexpr DWORD EVENT_OBJECT_NAMECHANGE = 0x800C;
constexpr DWORD EVENT_OBJECT_DESCRIPTIONCHANGE = 0x800D;
constexpr LONG OBJID_CLIENT = -4;
constexpr LONG CHILDID_SELF = 0;

// WM_MOUSEWHEEL: the keys held, and the turn in eighths of a degree, 120 to a notch.
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr short WHEEL_DELTA = 120;

// WM_SIZE types.
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;

// Icons.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// A message as the message loop hands it on, before it reaches its window.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
using LPMSG = MSG*;

// Virtual keys beyond the letters and digits, which are their upper-case ASCII codes.
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_APPS = 0x5D;
constexpr UINT VK_ADD = 0x6B;      // + on the keypad
constexpr UINT VK_SUBTRACT = 0x6D; // - on the keypad
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_OEM_PLUS = 0xBB; // the key of = and +
constexpr UINT VK_OEM_MINUS = 0xBD;

// Accelerators: a key and the modifiers held with it, for a command.
struct ACCEL {
    BYTE fVirt; // FVIRTKEY with FSHIFT, FCONTROL and FALT as they must be held
    WORD key;
    WORD cmd;
};
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Notification codes and command ids. A command sent by an accelerator has the code 1; a
// message map takes it as it takes a click (code 0).
constexpr UINT BN_CLICKED = 0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr UINT ID_HELP = 0xE146;

// Scroll codes and bars.
constexpr UINT SB_LINELEFT = 0, SB_LINEUP = 0;
constexpr UINT SB_LINERIGHT = 1, SB_LINEDOWN = 1;
constexpr UINT SB_PAGELEFT = 2, SB_PAGEUP = 2;
constexpr UINT SB_PAGERIGHT = 3, SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_LEFT = 6, SB_TOP = 6;
constexpr UINT SB_RIGHT = 7, SB_BOTTOM = 7;
constexpr UINT SB_ENDSCROLL = 8;
constexpr int SB_CTL = 2;

// What GetScrollInfo fills in: the range, the page, the position, and the thumb's place while
// it is dragged, which a scroll message carries in only 16 bits.
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD ES_AUTOHSCROLL = 0x00000080;
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_GROUPBOX = 0x00000007;
constexpr DWORD BS_TYPEMASK = 0x0000000F;
constexpr DWORD SBS_HORZ = 0x00000000;
constexpr DWORD SBS_VERT = 0x00000001;
constexpr UINT SWP_FRAMECHANGED = 0x0020;

// ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Menus.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MFT_RADIOCHECK = 0x0200; // one of a group of items, of which one is checked
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// File dialogs.
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

// Message boxes.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONWARNING = 0x00000030;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

// GetDeviceCaps.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Drawing.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF; // no colour
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int PS_SOLID = 0;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr DWORD SRCCOPY = 0x00CC0020;
