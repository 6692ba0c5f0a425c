#pragma once

// The picture out of the program: as a file in one of its formats, or on the clipboard. A
// memory context asked to record its picture keeps every drawing call since its bitmap was
// last filled whole, also what fell outside the bitmap's edges; the picture is then what
// those calls drew, cropped to it plus a margin on each side, on the colour of that fill
// (nothing drawn gives a small square of that colour). Without such a record, or after
// pixels reached the bitmap otherwise, the picture is the bitmap as it is.

#include "platform/SafeFile.h"
#include "platform/WinTypes.h"

#include <span>
#include <string>

struct PictureWriter; // the layer's own

// The largest PNG picture: a side of 32767 pixels and 1 GiB of pixels. An SVG has no limit.
constexpr long long kMaxPngSide = 32767;
constexpr long long kMaxPngBytes = 1LL << 30;

// A format the picture can be written in.
struct PictureFormat {
    const char* pszExtension;   // lower case, without the dot: "png"
    const char* pszDescription; // what the save dialog calls it: UTF-8, to translate under
                                // the context "Picture"
    const PictureWriter* pWriter;
};

// Every format, in the order the save dialog offers them; the first is the one to choose
// when nothing else decides.
std::span<const PictureFormat> PictureFormats();

// The format a file name asks for by its extension, in any case; null for none of them.
const PictureFormat* PictureFormatOf(const char* pszPath);

// From now on the memory context keeps the record of its picture, or with bRecord FALSE keeps
// none: its picture is then the bitmap as it is, until it records again and its bitmap is
// next filled whole.
BOOL RecordPicture(HDC hDC, BOOL bRecord = TRUE);

// Whether the context's picture is written with its background transparent: the colour of
// its last whole fill, wherever it is (inside circles of that colour too), is left clear in
// a PNG and not drawn in an SVG. The window's own pictures are written as they are.
BOOL SetPictureBackgroundClear(HDC hDC, BOOL bClear);
// The colour the context's recorded picture is written on from now on, as if drawn on it:
// its background's colour becomes crBack wherever it is (the circles of that colour too).
// CLR_INVALID writes it on its own colour again. FALSE for a context that keeps no record.
BOOL SetPictureBackground(HDC hDC, COLORREF crBack);

// The rectangle the context's picture covers with nMargin on each side, in the bitmap's
// pixels: what an export of it writes.
BOOL GetPictureRect(HDC hDC, int nMargin, RECT* pRect);

// Writes the context's picture, titled pszTitle (1251), to the file named pszPath (its bytes
// as given, in the file system's own encoding), as CSafeFile chooses and replaces it. A
// format that scales (PictureFormatScales) draws it dScale times as large (or as small), as
// shapes; at 1 it is exactly the bitmap's pixels. On failure returns FALSE with the error.
BOOL SavePictureFile(HDC hDC, int nMargin, const char* pszPath, const PictureFormat& format,
                     LPCSTR pszTitle, WriteError* pError, double dScale = 1.0);
// The largest scale, at most dAtMost and of two significant digits (dAtMost itself when the
// picture fits at it), at which the context's picture fits a PNG, and with pSize the PNG's
// size at that scale.
double PngFittingScale(HDC hDC, int nMargin, SIZE* pSize = nullptr, double dAtMost = 1.0);
// Writes what a view cx by cy pixels large shows of the context's picture, as PlayPicture
// shows it there (at a zoom of 1 with the point (0, 0) on a whole pixel, the bitmap's own
// pixels): the picture's point (0, 0) at (xOrigin, yOrigin) of the view, dZoom of the view's
// pixels to one of the picture's. Written as SavePictureFile writes; FALSE with the error.
BOOL SaveViewFile(HDC hDC, int cx, int cy, double xOrigin, double yOrigin, double dZoom,
                  const char* pszPath, const PictureFormat& format, LPCSTR pszTitle,
                  WriteError* pError);
// Whether the format draws the picture at a scale (a PNG does; an SVG scales by itself).
BOOL PictureFormatScales(const PictureFormat& format);

// Puts the context's picture on the clipboard as an image.
BOOL CopyPictureToClipboard(HDC hDC, int nMargin, WriteError* pError);

// Asks a SavePictureFile in progress to stop, which then fails with Stopped and leaves any
// old file as it was. Safe to call from a signal handler.
inline void StopPictureWrite() {
    StopFileWrites();
}
