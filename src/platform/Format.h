#pragma once

// Text in and out of the program: its caption formatting and the reading of a typed key.

#include "platform/WinTypes.h"

// Formats like wsprintf: at most 1024 characters and the NUL are written.
int wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) __attribute__((format(printf, 2, 3)));

// The text of an edit box as an unsigned key: leading spaces skipped, then decimal digits up
// to the first other character; no digit, or a value above 4294967295, reads as 0.
UINT ParseUnsigned(LPCSTR psz, BOOL* lpTrans);
