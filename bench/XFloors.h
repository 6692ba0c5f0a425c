#pragma once

#include "bench/Paired.h"

// The X server's floors of a scroll step, in a few lines of Xlib of their own: the view's new
// pixels put through shared memory and the scroll bar's strip drawn, confirmed; and the view
// moved on the server with the uncovered strip and the bar's drawn. Nothing when there is no
// X display.
WorkloadMaker XShmPutImageFloor();
WorkloadMaker XCopyAreaFloor();
