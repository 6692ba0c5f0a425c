#pragma once

// The records behind the handles. Private to the layer: the program sees only the handles.

#include "platform/GdiObject.h"
#include "platform/WinTypes.h"
#include "platform/Wnd.h"
#include "platform/qt/IdleMemory.h"
#include "raster/DrawnPicture.h"
#include "raster/GlyphCache.h"
#include "raster/TiledImage.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

class QWidget;
class QPainter;
class QMenu;
class CHostDialog;

// What a window is; each kind is one Qt widget class, made and handled in Controls.cpp.
enum class WndKind { Dialog, Edit, Button, GroupBox, ScrollBar };

// A window: the dialog (its host) or one of its controls.
struct WndRecord {
    QPointer<QWidget> widget;
    CHostDialog* host = nullptr; // the dialog this window belongs to
    UINT id = 0;
    DWORD style = 0;
    WndKind kind = WndKind::Dialog;
    CWnd* permanent = nullptr;                   // the wrapper bound to this window, if any
    std::unique_ptr<CWnd> temporary;             // handed out by FromHandle when none is bound
    QRegion invalid;                             // waiting to be painted (dialog only)
    QPainter* painter = nullptr;                 // the client surface while a paint message runs
    QRegion painted;                             // what the paint message running now has painted
    QRect paintRect;                             // and what it is asked to paint
    std::map<UINT_PTR, QPointer<QTimer>> timers; // SetTimer's, children of the widget
};

// A pen, brush, bitmap or font.
struct GdiRecord {
    enum Kind { Pen, Brush, Bitmap, Font };
    explicit GdiRecord(Kind k, COLORREF c = 0) : kind(k), color(c) { ++s_nLive; }
    ~GdiRecord() {
        --s_nLive;
        if (kind == Bitmap)
            ForgetBitmap(image);
    }
    GdiRecord(const GdiRecord&) = delete;
    GdiRecord& operator=(const GdiRecord&) = delete;
    // A pen and a brush come and go for every node drawn, so records are recycled rather
    // than returned to the general allocator.
    static void* operator new(std::size_t nBytes);
    static void* operator new(std::size_t nBytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* p) noexcept;
    static inline int s_nLive = 0; // pens, brushes, bitmaps and fonts in existence
    Kind kind;
    COLORREF color = 0;
    CTiledImage image;                   // bitmap pixels
    std::unique_ptr<CGlyphCache> glyphs; // a font's text, rendered once
    bool stock = false;
    DcRecord* selectedIn = nullptr;
    CGdiObject* owner = nullptr; // the wrapper this object is attached to, if any
    std::unique_ptr<CGdiObject> temporary;
};

// A device context: a memory context drawing into its selected bitmap, the client surface
// of a window during its paint message, or a reference context that draws nothing.
struct DcRecord {
    enum Kind { Memory, Paint, Reference } kind = Memory;
    QPainter* painter = nullptr; // Paint only
    HWND wnd = nullptr;          // Paint and Reference
    GdiRecord* pen = nullptr;
    GdiRecord* brush = nullptr;
    GdiRecord* font = nullptr;
    GdiRecord* bitmap = nullptr;
    int bkMode = OPAQUE;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    POINT pos{0, 0};
    POINT origin{0, 0}; // added to every drawing call's coordinates (SetViewportOrgEx)
    // The whole picture drawn through this context, beyond its bitmap's edges too, when the
    // context was asked to keep it (RecordPicture), and whether it is keeping it now.
    std::unique_ptr<CDrawnPicture> recording;
    bool bRecording = false;
    bool bClearBackground = false; // its picture is written with the background transparent

    // The slot of the object of that kind selected into this context.
    GdiRecord*& Selected(GdiRecord::Kind kind) {
        switch (kind) {
        case GdiRecord::Pen:
            return pen;
        case GdiRecord::Brush:
            return brush;
        case GdiRecord::Bitmap:
            return bitmap;
        default:
            return font;
        }
    }

    // The pixels a memory context draws into, or null when it has no bitmap.
    CTiledImage* Target() const {
        return kind == Memory && bitmap && !bitmap->image.isNull() ? &bitmap->image : nullptr;
    }
};

// The stock object of a kind that a new device context starts with.
HGDIOBJ StockDefault(int kind);

struct IconRecord {
    QImage big;                 // 32 x 32
    QImage small;               // 16 x 16
    std::vector<QImage> images; // every size the icon has, these two among them
};

// A pop-up menu's items, in order; a submenu's record belongs to its own CMenu.
struct MenuRecord {
    struct Item {
        UINT nFlags;
        UINT nID;
        std::string text; // 1251
        MenuRecord* hSubMenu;
    };
    std::vector<Item> items;
    bool bBar = false; // a window's menu bar
};

// Adds the record's items to the Qt menu: each command's action holds its id as its data.
void AddMenuItems(QMenu& menu, const MenuRecord& record);

// The files of one drop, while the window handles it.
struct DropRecord {
    std::vector<std::string> files;
};
