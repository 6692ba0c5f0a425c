// The X server's floors of a scroll step, in a few lines of Xlib of their own: getting the
// view's new pixels to the server and confirmed (written into a shared-memory image, put,
// synchronised), and moving the view on the server plus drawing the exposed strip. Skipped
// when there is no X display.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

namespace {

constexpr int kViewWidth = 352, kViewHeight = 188;

// A window of the dialog's size with the view's place in it.
struct CXWindow {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    GC gc = nullptr;
    CXWindow() {
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 502, 240, 0, 0,
                                     0xC0C0C0);
        XMapWindow(display, window);
        gc = XCreateGC(display, window, 0, nullptr);
        XSync(display, False);
    }
    ~CXWindow() {
        if (display == nullptr)
            return;
        XFreeGC(display, gc);
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
};

void BM_XShmPutImageSync(benchmark::State& state) {
    CXWindow x;
    if (x.display == nullptr || !XShmQueryExtension(x.display)) {
        state.SkipWithError("no X display with MIT-SHM");
        return;
    }
    XShmSegmentInfo shm{};
    XImage* image = XShmCreateImage(x.display, DefaultVisual(x.display, DefaultScreen(x.display)),
                                    DefaultDepth(x.display, DefaultScreen(x.display)), ZPixmap,
                                    nullptr, &shm, kViewWidth, kViewHeight);
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * kViewHeight,
                       IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(x.display, &shm);
    XSync(x.display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    unsigned char value = 0xC0;
    for (auto _ : state) {
        // The pixels are written first, as a paint must produce them.
        std::memset(image->data, value ^= 1,
                    static_cast<std::size_t>(image->bytes_per_line) * kViewHeight);
        XShmPutImage(x.display, x.window, x.gc, image, 0, 0, 118, 22, kViewWidth, kViewHeight,
                     False);
        XSync(x.display, False);
    }
    XShmDetach(x.display, &shm);
    XDestroyImage(image);
    shmdt(shm.shmaddr);
}

void BM_XCopyAreaSync(benchmark::State& state) {
    CXWindow x;
    if (x.display == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    int dx = 1;
    for (auto _ : state) {
        // The view moved by a pixel on the server, the uncovered column and the bar's strip.
        XCopyArea(x.display, x.window, x.window, x.gc, 118 + (dx > 0 ? 1 : 0), 22, kViewWidth - 1,
                  kViewHeight, 118 + (dx > 0 ? 0 : 1), 22);
        XFillRectangle(x.display, x.window, x.gc, dx > 0 ? 118 + kViewWidth - 1 : 118, 22, 1,
                       kViewHeight);
        XFillRectangle(x.display, x.window, x.gc, 114, 221, 366, 17);
        XSync(x.display, False);
        dx = -dx;
    }
}

} // namespace

BENCHMARK(BM_XShmPutImageSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XCopyAreaSync)->Unit(benchmark::kMicrosecond);
