#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Installed(int nSize) {
    return QImage(
        QStringLiteral(TREEVIEW_ICON_DIR "/hicolor/%1x%1/apps/" TREEVIEW_APP_ID ".png").arg(nSize));
}

// Whether a pixel is opaque and within a little of the colour (antialiased edges aside).
bool Near(QRgb pixel, QRgb colour) {
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qRed(colour)) < 24 &&
           std::abs(qGreen(pixel) - qGreen(colour)) < 24 &&
           std::abs(qBlue(pixel) - qBlue(colour)) < 24;
}

// The desktop's icons, drawn from one SVG: every size on a transparent background, with the
// motif still there at 16 pixels: the blue outlines, the lit top node, the path nodes below.
TEST(IconFiles, EverySizeShowsTheTreeOnTransparency) {
    constexpr QRgb kLit = 0xFF8E8EFF, kPath = 0xFFE8E8FF;
    for (int nSize : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = Installed(nSize).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(nSize, nSize)) << nSize;
        for (const QPoint corner : {QPoint(0, 0), QPoint(nSize - 1, 0), QPoint(0, nSize - 1),
                                    QPoint(nSize - 1, nSize - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << nSize << " px: a corner";
        // Outline pixels: mostly opaque and plainly blue, as the edges are smoothed.
        int nBlue = 0;
        for (int y = 0; y < nSize; ++y)
            for (int x = 0; x < nSize; ++x) {
                const QRgb p = icon.pixel(x, y);
                nBlue += qAlpha(p) > 160 && qBlue(p) > qRed(p) + 100 && qBlue(p) > qGreen(p) + 100;
            }
        EXPECT_GT(nBlue, nSize * nSize / 10) << nSize << " px: the outlines";
        // The nodes' centres on the drawing's 128-pixel grid: (64, 34), (32, 94), (96, 94).
        const auto at = [&](int x, int y) { return icon.pixel(x * nSize / 128, y * nSize / 128); };
        EXPECT_TRUE(Near(at(64, 34), kLit)) << nSize << " px: the lit node";
        EXPECT_TRUE(Near(at(32, 94), kPath)) << nSize << " px: a path node";
        EXPECT_TRUE(Near(at(96, 94), kPath)) << nSize << " px: a path node";
    }
}

} // namespace
