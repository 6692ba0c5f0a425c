#pragma once

// The shapes of the program's resources (dialog templates, icon groups and the version
// record) and the functions that find them. The program's own resources are data in res/.

#include "platform/WinTypes.h"

#include <cstddef>

// One control of a dialog template. Positions and sizes are in dialog units.
// The context under which the texts of dialog templates are translated (AFX_TEXT_NOOP).
inline constexpr const char* kTemplateTexts = "Dialog";

struct DialogItemTemplate {
    UINT id;
    const char* className; // "EDIT", "BUTTON" or "SCROLLBAR"
    const char* text;      // code page 1251
    short x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
    const char* accessibleName = nullptr; // code page 1251; without one, the text less its '&'
};

struct DialogTemplate {
    UINT id;
    WORD language;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* caption; // code page 1251
    const char* faceName;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
    const DialogItemTemplate* items; // in tab order
    std::size_t nItems;
};

// One size of an icon, as the bytes of a PNG file.
struct IconImage {
    int width, height;
    const unsigned char* png;
    std::size_t nBytes;
};

struct IconGroup {
    UINT id;
    WORD language;
    const IconImage* images;
    std::size_t nImages;
};

// The accelerator keys of a window, in a table of their own.
struct AcceleratorTable {
    UINT id;
    const ACCEL* entries;
    std::size_t nEntries;
};

struct VersionRecord {
    WORD fileVersion[4];
    WORD productVersion[4];
    const char* fileDescription;
    const char* productName;
};

struct ModuleRecord {
    const DialogTemplate* const* dialogs;
    std::size_t nDialogs;
    const IconGroup* icons;
    std::size_t nIcons;
    const VersionRecord* version;
    const AcceleratorTable* accelerators;
    std::size_t nAccelerators;
};

const DialogTemplate* FindDialogTemplate(UINT id);

// The module that holds the named resource of the type (there is one: the program's).
HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
// The icon group's large image, with its small one for captions.
HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
// The accelerator table of that number, or null.
HACCEL LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName);

// Dialog units to pixels, with the base units of the classic 8-point dialog font (6 x 13).
constexpr int DialogUnitsToPixelsX(int x) {
    return x * 6 / 4;
}
constexpr int DialogUnitsToPixelsY(int y) {
    return y * 13 / 8;
}
