#pragma once

// A memory context's recorded picture (RecordPicture) shown at any zoom, as shapes: the
// picture beyond the bitmap's edges too, sharp at every size. GetPictureRect gives its extent.

#include "platform/WinTypes.h"

// Shows the picture of hdcSrc in the rectangle rc of the paint context hdc, dZoom of hdc's
// pixels to one of the picture's, with the picture's point (0, 0) at (xOrigin, yOrigin) of
// hdc: the rectangle is filled with the picture's background, then whatever of the picture
// meets it is drawn. Nothing outside rc is touched. Without a whole record, the bitmap is
// shown scaled. At a zoom of 1 with (0, 0) on a whole pixel, on a screen whose pixels are
// the picture's, it is drawn by the bitmap's own pixel rules: the bitmap's pixels where it
// reaches, and beyond its edges the pixels a larger bitmap would hold.
BOOL PlayPicture(HDC hdc, const RECT& rc, HDC hdcSrc, double xOrigin, double yOrigin, double dZoom);
