// The X server's floors of a scroll step, in a few lines of Xlib of their own: getting the
// view's new pixels to the server and confirmed (written into a shared-memory image, put,
// synchronised), and moving the view on the server plus drawing the exposed strip. Skipped
// when there is no X display.

#include "bench/XFloors.h"

#include <memory>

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

// Puts the view's pixels, written first as a paint must produce them, through shared
// memory, draws the scroll bar's strip where its thumb moves, and waits for the server.
class CShmFloor {
public:
    bool Open() {
        if (m_x.display == nullptr || !XShmQueryExtension(m_x.display))
            return false;
        Display* d = m_x.display;
        m_image = XShmCreateImage(d, DefaultVisual(d, DefaultScreen(d)),
                                  DefaultDepth(d, DefaultScreen(d)), ZPixmap, nullptr, &m_shm,
                                  kViewWidth, kViewHeight);
        m_shm.shmid = shmget(IPC_PRIVATE, Bytes(), IPC_CREAT | 0600);
        m_shm.shmaddr = m_image->data = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
        m_shm.readOnly = False;
        XShmAttach(d, &m_shm);
        XSync(d, False);
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
        return true;
    }
    ~CShmFloor() {
        if (m_image == nullptr)
            return;
        XShmDetach(m_x.display, &m_shm);
        XDestroyImage(m_image);
        shmdt(m_shm.shmaddr);
    }
    void Step() {
        std::memset(m_image->data, m_value ^= 1, Bytes());
        XShmPutImage(m_x.display, m_x.window, m_x.gc, m_image, 0, 0, 118, 22, kViewWidth,
                     kViewHeight, False);
        // The program moves the thumb with every step; so does the floor.
        XFillRectangle(m_x.display, m_x.window, m_x.gc, 114, 221, 366, 17);
        XSync(m_x.display, False);
    }

private:
    std::size_t Bytes() const {
        return static_cast<std::size_t>(m_image->bytes_per_line) * kViewHeight;
    }
    CXWindow m_x;
    XShmSegmentInfo m_shm{};
    XImage* m_image = nullptr;
    unsigned char m_value = 0xC0;
};

// Moves the view by a pixel on the server and fills the uncovered column and the bar's strip.
class CCopyFloor {
public:
    bool Open() { return m_x.display != nullptr; }
    void Step() {
        Display* d = m_x.display;
        XCopyArea(d, m_x.window, m_x.window, m_x.gc, 118 + (m_dx > 0 ? 1 : 0), 22, kViewWidth - 1,
                  kViewHeight, 118 + (m_dx > 0 ? 0 : 1), 22);
        XFillRectangle(d, m_x.window, m_x.gc, m_dx > 0 ? 118 + kViewWidth - 1 : 118, 22, 1,
                       kViewHeight);
        XFillRectangle(d, m_x.window, m_x.gc, 114, 221, 366, 17);
        XSync(d, False);
        m_dx = -m_dx;
    }

private:
    CXWindow m_x;
    int m_dx = 1;
};

template <class Floor> std::optional<Workload> Opened() {
    auto floor = std::make_shared<Floor>();
    if (!floor->Open())
        return std::nullopt;
    return Workload{[floor] { floor->Step(); }};
}

} // namespace

WorkloadMaker XShmPutImageFloor() {
    return Opened<CShmFloor>;
}

WorkloadMaker XCopyAreaFloor() {
    return Opened<CCopyFloor>;
}
