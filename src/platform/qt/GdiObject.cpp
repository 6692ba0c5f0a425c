/*
 * Keeps the drawing objects (pens, brushes, bitmaps, fonts) that HGDIOBJ handles point to, and the
 * CGdiObject wrappers around them. A record knows its owning wrapper, a temporary wrapper made on
 * demand and the context it is selected in, and the global DeleteObject undoes these links before
 * freeing the record. Stock objects are made once and refuse deletion. The memory of freed records
 * goes to a spare list that operator new draws on first.
 */
#include "platform/GdiObject.h"

#include "platform/Unsupported.h"
#include "platform/qt/Records.h"
#include "raster/LabelFont.h"

#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycled = false; // so that a use after free is still caught
#else
constexpr bool kRecycled = true;
#endif

std::vector<void*>& SpareRecords() {
    static auto* spare = new std::vector<void*>; // never destroyed: records die at exit too
    return *spare;
}

} // namespace

void* GdiRecord::operator new(std::size_t nBytes) {
    std::vector<void*>& spare = SpareRecords();
    // A spare block is handed out without a look at nBytes, so every block in the list must be of
    // one size: a class derived from GdiRecord with more members would need its own operators.
    if (!kRecycled || spare.empty())
        return ::operator new(nBytes);
    void* p = spare.back();
    spare.pop_back();
    return p;
}

void* GdiRecord::operator new(std::size_t nBytes, const std::nothrow_t&) noexcept {
    try {
        return operator new(nBytes);
    } catch (...) {
        return nullptr;
    }
}

void GdiRecord::operator delete(void* p) noexcept {
    if (p == nullptr)
        return;
    std::vector<void*>& spare = SpareRecords();
    // At most 64 blocks are kept; past that, or when the list cannot grow, the memory goes back to
    // the heap.
    if (kRecycled && spare.size() < 64) {
        try {
            spare.push_back(p);
            return;
        } catch (...) {
        }
    }
    ::operator delete(p);
}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    hObject->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h != nullptr)
        h->owner = nullptr;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    // Detached first, so the wrapper ends empty even when the object is a stock one, which stays
    // alive and gives FALSE.
    return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    if (hObject == nullptr)
        return nullptr;
    if (hObject->owner != nullptr)
        return hObject->owner;
    if (!hObject->temporary) {
        switch (hObject->kind) {
        case GdiRecord::Pen:
            hObject->temporary = std::make_unique<CPen>();
            break;
        case GdiRecord::Brush:
            hObject->temporary = std::make_unique<CBrush>();
            break;
        case GdiRecord::Bitmap:
            hObject->temporary = std::make_unique<CBitmap>();
            break;
        case GdiRecord::Font:
            hObject->temporary = std::make_unique<CFont>();
            break;
        }
        // Set directly and not by Attach, so that owner stays null: the record owns this wrapper,
        // not the other way round, and the pointer returned is good only while the record lives.
        hObject->temporary->m_hObject = hObject;
    }
    return hObject->temporary.get();
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    if (nPenStyle != PS_SOLID || nWidth > 1)
        AfxUnsupported("CPen: only solid pens 1 pixel wide");
    Attach(new GdiRecord(GdiRecord::Pen, crColor));
}

CBrush::CBrush(COLORREF crColor) {
    Attach(new GdiRecord(GdiRecord::Brush, crColor));
}

namespace {

GdiRecord* MakeStock(GdiRecord::Kind kind, COLORREF color) {
    auto* record = new GdiRecord(kind, color);
    record->stock = true;
    return record;
}

} // namespace

HGDIOBJ GetStockObject(int nObject) {
    if (nObject != SYSTEM_FIXED_FONT)
        AfxUnsupported("GetStockObject: only SYSTEM_FIXED_FONT");
    static GdiRecord* font = [] {
        GdiRecord* record = MakeStock(GdiRecord::Font, 0);
        record->glyphs = std::make_unique<CGlyphCache>(LabelFont());
        return record;
    }();
    return font;
}

HGDIOBJ StockDefault(int kind) {
    // A new context draws with a black pen, a white brush and the fixed font, into no bitmap;
    // indexed by GdiRecord::Kind.
    static GdiRecord* const defaults[] = {
        MakeStock(GdiRecord::Pen, 0x000000), MakeStock(GdiRecord::Brush, 0xFFFFFF),
        MakeStock(GdiRecord::Bitmap, 0), GetStockObject(SYSTEM_FIXED_FONT)};
    return defaults[kind];
}

BOOL DeleteObject(HGDIOBJ hObject) {
    if (hObject == nullptr || hObject->stock)
        return FALSE;
    if (hObject->owner != nullptr)
        hObject->owner->m_hObject = nullptr;
    // The temporary wrapper dies with the record, and its destructor calls DeleteObject; still
    // holding the handle, it would delete the record a second time.
    if (hObject->temporary)
        hObject->temporary->m_hObject = nullptr;
    // An object still selected leaves its context with the default in its place, so that the
    // context never draws into freed memory.
    if (DcRecord* dc = hObject->selectedIn)
        dc->Selected(hObject->kind) = StockDefault(hObject->kind);
    delete hObject;
    return TRUE;
}
