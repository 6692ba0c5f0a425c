#pragma once

#include "platform/Afx.h"

// The frame's caption after a redraw: the distinct keys and the depth high-water mark. The
// picture's export takes it as its title too.
inline void FormatStatusCaption(char (&szCaption)[80], UINT nNodes, UINT nMaxDepth) {
    wsprintfA(szCaption, AfxTranslate("Window", "Просмотр дерева ( элементов: %u, глубина %u)"),
              nNodes, nMaxDepth);
}
