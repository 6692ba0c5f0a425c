#include "res/Resource.h"
#include "support/Probe.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Installed(const QString& folder) {
    return QImage(
        QStringLiteral(TREEVIEW_ICON_DIR "/hicolor/%1/apps/" TREEVIEW_APP_ID ".png").arg(folder));
}

// The desktop's icons are the window icon: its own pixels at 16 and 32, whole-pixel
// enlargements of them above.
TEST(IconFiles, AreTheWindowIcon) {
    const HICON icon = LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_MAIN), RT_GROUP_ICON()),
                                 MAKEINTRESOURCE(IDI_MAIN));
    ASSERT_NE(icon, nullptr);
    const std::pair<const char*, const QImage*> exact[] = {{"16x16", &icon->small},
                                                           {"32x32", &icon->big}};
    for (auto [folder, image] : exact) {
        const QImage file = Installed(folder);
        ASSERT_EQ(file.size(), image->size()) << folder;
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                ASSERT_EQ(file.pixel(x, y) & 0xFFFFFFu, image->pixel(x, y) & 0xFFFFFFu) << folder;
    }
    const QImage big = Installed(QStringLiteral("256x256"));
    ASSERT_EQ(big.size(), QSize(256, 256));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(big.pixel(8 * x + 3, 8 * y + 5) & 0xFFFFFFu,
                      icon->big.pixel(x, y) & 0xFFFFFFu);
}

} // namespace
