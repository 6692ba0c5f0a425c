#pragma once

#include "platform/WinTypes.h"

// Wrappers of pens, brushes and bitmaps. A wrapper owns the object attached to it and
// deletes it when it is destroyed.
class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // The wrapper of an object: the one it is attached to, or a temporary one that lives
    // as long as the object.
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);
};

class CBitmap : public CGdiObject {};

class CFont : public CGdiObject {};

HGDIOBJ GetStockObject(int nObject);
BOOL DeleteObject(HGDIOBJ hObject);
