#pragma once

// A memory context's recorded picture (RecordPicture) shown at any zoom, as shapes: the
// picture beyond the bitmap's edges too, sharp at every size.

#include "platform/WinTypes.h"

// The rectangle of the context's picture with nMargin on each side, in the bitmap's pixels:
// what an export of it covers. Without a whole record of the picture, the bitmap's rectangle.
BOOL GetPictureRect(HDC hDC, int nMargin, RECT* pRect);

// Shows the picture of hdcSrc in the rectangle rc of the paint context hdc, dZoom of hdc's
// pixels to one of the picture's, with the picture's point (0, 0) at (xOrigin, yOrigin) of
// hdc: the rectangle is filled with the picture's background, then whatever of the picture
// meets it is drawn. Nothing outside rc is touched. Without a whole record, the bitmap is
// shown scaled.
BOOL PlayPicture(HDC hdc, const RECT& rc, HDC hdcSrc, double xOrigin, double yOrigin, double dZoom);
