#pragma once

#include "platform/WinTypes.h"

#include <vector>

// The commands the menus hold, each written once: its text as the menus show it (translated,
// with its key after a tab), and every command of the table.
const char* MenuCommandText(UINT nID);
std::vector<UINT> MenuCommandIds();
