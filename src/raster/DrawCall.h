#pragma once

// One call of a drawing primitive, with its coordinates as the caller gave them, before any
// clipping: what a bitmap is drawn with, and what a record of the picture keeps.

#include <QRgb>

#include <cstdint>

class CGlyphCache;

namespace raster {

struct DrawCall {
    enum Kind : std::uint8_t { Fill, Line, Ellipse, Text } kind;
    // Fill: x, y, width, height. Line: from (a, b) towards (c, d). Ellipse: the box
    // a..c-1 by b..d-1. Text: its top-left corner (a, b) and d characters.
    int a, b, c, d;
    QRgb pen;                           // the colour of a fill, a line, an outline or a text
    QRgb brush;                         // the inside of an ellipse
    const char* psz = nullptr;          // a text's 1251 characters
    const CGlyphCache* pFont = nullptr; // and its font

    // The same call drawn (dx, dy) further on.
    DrawCall Moved(int dx, int dy) const {
        DrawCall moved = *this;
        moved.a += dx;
        moved.b += dy;
        if (kind == Line || kind == Ellipse) {
            moved.c += dx;
            moved.d += dy;
        }
        return moved;
    }
};

} // namespace raster
