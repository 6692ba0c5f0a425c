#pragma once

#include "platform/WinTypes.h"

// Puts a text (code page 1251) on the clipboard, as text, for any program to paste.
BOOL CopyTextToClipboard(LPCSTR lpszText);
