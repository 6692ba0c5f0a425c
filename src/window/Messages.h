#pragma once

#include "platform/Translate.h"

// What Solve's message box says when the tree has no path longer than 0. The command line
// says the same on the terminal, in the terminal's own words.
inline const char* NoPathText() {
    return AfxTranslate("Window", "Похоже, ничего не найдено или нет пути больше 0...");
}
