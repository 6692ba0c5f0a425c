#pragma once

#include "platform/WinTypes.h"
#include "tree/NodeInfo.h"

#include <cstdint>

// Colours of the picture, 0x00BBGGRR: the one place that gives them, which the program's
// icon and the tests read too.
namespace nodestyle {

constexpr COLORREF kCanvas = 0xC0C0C0; // the canvas the program's dialog is made with
constexpr COLORREF kPen = 0xFF0000;    // outline and lines: pure blue

// The inside of a node's circle: the canvas colour when unmarked; otherwise blue with green
// and red equal to the low byte of (0x0F shifted left by the mark, low byte) + 0x70. This
// gives 0xFF8E8E for a highlight, 0xFFACAC for a step's trail and 0xFFE8E8 for a path node.
constexpr COLORREF Fill(std::uint32_t nMark, COLORREF crBack) {
    if (nMark == MARK_NONE)
        return crBack;
    const std::uint32_t v = ((((0x0Fu << nMark) & 0xFFu) + 0x70u) & 0xFFu);
    return 0xFF0000u + v * 0x100u + v;
}

constexpr COLORREF kHighlightFill = Fill(MARK_HIGHLIGHT, kCanvas);
constexpr COLORREF kTrailFill = Fill(MARK_TRAIL, kCanvas);
constexpr COLORREF kPathFill = Fill(MARK_PATH, kCanvas);

// How many digits a node's label has: one compare for each power of ten, without a branch.
constexpr int LabelDigits(std::uint32_t nKey) {
    constexpr std::uint32_t kPowers[] = {10u,      100u,      1000u,      10000u,     100000u,
                                         1000000u, 10000000u, 100000000u, 1000000000u};
    int n = 1;
    for (const std::uint32_t nPower : kPowers)
        n += nKey >= nPower;
    return n;
}
static_assert(LabelDigits(0) == 1 && LabelDigits(9) == 1 && LabelDigits(10) == 2 &&
              LabelDigits(999999999) == 9 && LabelDigits(4294967295u) == 10);

static_assert(kHighlightFill == 0xFF8E8E);
static_assert(kTrailFill == 0xFFACAC);
static_assert(kPathFill == 0xFFE8E8);

} // namespace nodestyle
