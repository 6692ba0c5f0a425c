#pragma once

#include "picture/NodeStyle.h"
#include "platform/WinTypes.h"

// The arguments of the program's one construction of its dialog: a canvas twice the
// client's width and three times its height, in the picture's grey, in a view that scrolls.
namespace dialogshape {

constexpr BYTE kXScale = 2;
constexpr BYTE kYScale = 3;
constexpr COLORREF kBack = nodestyle::kCanvas;
constexpr BYTE kScrollView = 3;

} // namespace dialogshape
