#include "platform/qt/IdleMemory.h"

#include "raster/TiledImage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// How long the window stands still first.
constexpr int kIdleMs = 200;

std::vector<CTiledImage*>& Bitmaps() {
    static std::vector<CTiledImage*> bitmaps;
    return bitmaps;
}

void Free() {
    for (CTiledImage* pBitmap : Bitmaps())
        pBitmap->Pack();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void FreeWhenIdle() {
    // The timer lives with the application, and is made again for a later one.
    static QPointer<QTimer> timer;
    if (timer.isNull()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kIdleMs);
        QObject::connect(timer, &QTimer::timeout, Free);
    }
    timer->start();
}

void PackWhenIdle(CTiledImage& bitmap) {
    Bitmaps().push_back(&bitmap);
}

void ForgetBitmap(const CTiledImage& bitmap) {
    std::vector<CTiledImage*>& bitmaps = Bitmaps();
    bitmaps.erase(std::remove(bitmaps.begin(), bitmaps.end(), &bitmap), bitmaps.end());
}
