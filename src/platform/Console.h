#pragma once

// Text for the terminal: the program keeps its texts in code page 1251, a terminal reads
// UTF-8.

#include "platform/WinTypes.h"

// Writes the 1251 text to standard error as UTF-8.
void AfxWriteError(LPCSTR lpszText);
