#pragma once

#include "platform/Translate.h"

// What Solve says when the tree has no path longer than 0: in its message box, or on the
// terminal when the command line asked for it.
inline const char* NoPathText() {
    return AfxTranslate("Window", "Похоже, ничего не найдено или нет пути больше 0...");
}
