#pragma once

class CTiledImage;

// What an idle window need not hold. The allocator keeps what the program frees for its next
// allocations, the memory of a large picture drawn once included, and a bitmap keeps a byte
// a pixel for the drawing to come. Asked after each paint, this packs the bitmaps and gives
// the free pages back to the system once the window has stood still for a moment; paints in
// quick succession (a scroll, the steps playing) do it once, after the last.
void FreeWhenIdle();
// A bitmap packed each time, from its making until it is forgotten, before it goes.
void PackWhenIdle(CTiledImage& bitmap);
void ForgetBitmap(const CTiledImage& bitmap);
