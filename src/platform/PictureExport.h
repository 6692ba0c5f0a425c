#pragma once

// A bitmap's whole picture out of the program: as a PNG or SVG file, or on the clipboard.
// The picture is everything drawn on the bitmap since it was last filled whole, also what
// fell outside its edges, cropped to what was drawn plus a margin on each side, on the
// colour of that fill; a bitmap with nothing drawn gives a small square of that colour.

#include "platform/WinTypes.h"

#include <string>

enum class PictureFormat { Png, Svg };

// The largest PNG picture: a side of 32767 pixels and 1 GiB of pixels. An SVG has no limit.
constexpr int kMaxPngSide = 32767;
constexpr long long kMaxPngBytes = 1LL << 30;

// The format a file name asks for by its extension, .png or .svg (any case); false for none.
bool PictureFormatOf(const char* pszPath, PictureFormat* pFormat);

// Writes the picture to a temporary file beside pszPath (a path in the file system's own
// encoding) and renames it into place, so that a failure leaves no partial file and an
// existing file as it was. On failure returns FALSE with the reason, in code page 1251.
BOOL SavePictureFile(HBITMAP hBitmap, int nMargin, const char* pszPath, PictureFormat format,
                     std::string* pError);

// Puts the picture on the clipboard as an image.
BOOL CopyPictureToClipboard(HBITMAP hBitmap, int nMargin, std::string* pError);
