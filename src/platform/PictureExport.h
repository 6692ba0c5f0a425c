#pragma once

// The picture out of the program: as a file in one of its formats, or on the clipboard. A
// memory context asked to record its picture keeps every drawing call since its bitmap was
// last filled whole, also what fell outside the bitmap's edges; the picture is then what
// those calls drew, cropped to it plus a margin on each side, on the colour of that fill
// (nothing drawn gives a small square of that colour). Without such a record, or after
// pixels reached the bitmap otherwise, the picture is the bitmap as it is.

#include "platform/WinTypes.h"

#include <span>
#include <string>

struct PictureWriter; // the layer's own

// The largest PNG picture: a side of 32767 pixels and 1 GiB of pixels. An SVG has no limit.
constexpr long long kMaxPngSide = 32767;
constexpr long long kMaxPngBytes = 1LL << 30;

// Why a picture was not written or copied.
struct PictureError {
    enum Kind {
        None,
        NoPicture,    // the context has no bitmap
        TooLarge,     // for the format; the picture's size is nWidth by nHeight
        NoMemory,     // for the picture's pixels
        Folder,       // the name is a folder, a socket or a block device, which a picture
        Socket,       // never replaces
        BlockDevice,  //
        DanglingLink, // the name is a link that leads to no file
        ForeignLink,  // a link in a sticky folder anyone may write to, owned by neither the
                      // user nor the folder's owner: the kernel's rule for following links
        LinkLoop,     // links lead to links too many times
        Open,         // the file, or the new file beside it, could not be made: nErrno
        Write,        // writing failed: nErrno
        Replace,      // the new file could not take the old one's place: nErrno
        Stopped,      // StopPictureWrite was called while it was written
    } kind = None;
    int nErrno = 0;
    long long nWidth = 0, nHeight = 0;
};

// A format the picture can be written in.
struct PictureFormat {
    const char* pszExtension;   // lower case, without the dot: "png"
    const char* pszDescription; // what the save dialog calls it, in code page 1251
    const PictureWriter* pWriter;
};

// Every format, in the order the save dialog offers them; the first is the one to choose
// when nothing else decides.
std::span<const PictureFormat> PictureFormats();

// The format a file name asks for by its extension, in any case; null for none of them.
const PictureFormat* PictureFormatOf(const char* pszPath);

// From now on the memory context keeps the record of its picture.
BOOL RecordPicture(HDC hDC);

// Writes the context's picture, titled pszTitle (1251), to the file named pszPath (its bytes
// as given, in the file system's own encoding), as it is made:
// - a regular file, or none, is replaced at once: the picture goes to a new file beside it,
//   which takes its name (and its mode and owner) only when it is whole, so that a failure
//   leaves no partial file and an old file as it was;
// - a FIFO, a character device or one of the program's own descriptors (/dev/stdout) is
//   written into;
// - a folder, a socket or a block device is refused;
// - a link is followed only where the kernel would follow it for this user: in a sticky
//   folder that anyone may write to, only a link of the user's own or of the folder's owner.
// On failure returns FALSE with the error.
BOOL SavePictureFile(HDC hDC, int nMargin, const char* pszPath, const PictureFormat& format,
                     LPCSTR pszTitle, PictureError* pError);

// Puts the context's picture on the clipboard as an image.
BOOL CopyPictureToClipboard(HDC hDC, int nMargin, PictureError* pError);

// Asks a SavePictureFile in progress to stop, which then fails with Stopped and leaves any
// old file as it was. Safe to call from a signal handler.
void StopPictureWrite();
