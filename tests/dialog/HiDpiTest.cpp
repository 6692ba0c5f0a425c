#include "dialog/DialogFixture.h"
#include "picture/NodeStyle.h"
#include "raster/DrawnPicture.h"
#include "tree/TreeNode.h"
#include "tree/TreeSnapshot.h"

#include <QSet>

#include <cmath>

// Run with QT_SCALE_FACTOR at 2 and at 1.5: the view is drawn at the device's pixels.

namespace {

constexpr int kViewX = 118, kViewY = 22;

class HiDpiTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ratio = Host()->devicePixelRatioF();
        ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR above 1";
        for (unsigned k : {50u, 25u, 75u, 10u, 30u, 60u, 90u})
            dlg->m_tree.Insert(k);
        WalkPreOrder(dlg->m_tree.m_pRoot, [](const CTreeNode* p) {
            const_cast<CTreeNode*>(p)->m_pInfo->nMark = MARK_PATH;
        });
        dlg->Redraw(50, 20);
        shot = Host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        dlg->m_dcCanvas.m_hDC->recording->ForEach([&](const raster::DrawCall& call) {
            if (call.kind == raster::DrawCall::Ellipse)
                centres.emplace_back((call.a + call.c) / 2, (call.b + call.d) / 2);
        });
    }
    // The device pixel at a point of the client area.
    QRgb At(double x, double y) const {
        return shot.pixel(static_cast<int>(std::floor(x * ratio)),
                          static_cast<int>(std::floor(y * ratio)));
    }
    // The device pixels of a node's box, its circle and label.
    QRect NodeBox(QPoint centre) const {
        const QPointF c(kViewX + centre.x(), kViewY + centre.y());
        return QRectF((c - QPointF(21, 21)) * ratio, QSizeF(42, 42) * ratio).toAlignedRect();
    }

    double ratio = 1;
    QImage shot;
    std::vector<QPoint> centres;
};

TEST_F(HiDpiTest, ImageHasTheDevicePixels) {
    EXPECT_EQ(shot.width(), std::lround(502 * ratio));
    EXPECT_EQ(shot.height(), std::lround(240 * ratio));
}

// Inside each circle, below its label, the fill; outside it, the canvas.
TEST_F(HiDpiTest, NodeFillsAtTheScaledCentres) {
    ASSERT_EQ(centres.size(), 7u);
    const QRgb fill = qRgb(0xE8, 0xE8, 0xFF), canvas = qRgb(0xC0, 0xC0, 0xC0);
    for (QPoint c : centres) {
        const double x = kViewX + c.x(), y = kViewY + c.y();
        EXPECT_EQ(At(x, y + 13), fill) << c.x() << "," << c.y();
        EXPECT_EQ(At(x - 14, y + 4), fill) << c.x() << "," << c.y();
        EXPECT_EQ(At(x, y - 24), canvas) << c.x() << "," << c.y();
        EXPECT_EQ(At(x, y + 24), canvas) << c.x() << "," << c.y();
    }
}

// A 1x picture enlarged repeats each pixel and shows only the picture's few colours. Drawn at
// the device's pixels, outlines and labels step by single device pixels, with their edges
// smoothed.
TEST_F(HiDpiTest, OutlinesAndLabelsAreNotAnEnlargedImage) {
    for (QPoint c : centres) {
        const QRect box = NodeBox(c);
        QSet<QRgb> colours;
        bool bRowsDiffer = false, bColumnsDiffer = false;
        for (int y = box.top(); y < box.bottom(); ++y)
            for (int x = box.left(); x < box.right(); ++x) {
                colours.insert(shot.pixel(x, y));
                // Within each pair of device rows (columns) an enlarged image is the same.
                if ((y - box.top()) % 2 == 0 && shot.pixel(x, y) != shot.pixel(x, y + 1))
                    bRowsDiffer = true;
                if ((x - box.left()) % 2 == 0 && shot.pixel(x, y) != shot.pixel(x + 1, y))
                    bColumnsDiffer = true;
            }
        EXPECT_GT(colours.size(), 8) << c.x() << "," << c.y();
        EXPECT_TRUE(bRowsDiffer && bColumnsDiffer) << c.x() << "," << c.y();
    }
    // The label alone: its strokes are a device pixel or so wide, not a 1x pixel scaled.
    const QPoint root = centres.back();
    const QRect label =
        QRectF((QPointF(kViewX + root.x(), kViewY + root.y()) - QPointF(8, 6)) * ratio,
               QSizeF(16, 12) * ratio)
            .toAlignedRect();
    int nThin = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left() + 1; x < label.right(); ++x) {
            const auto dark = [&](int px) { return qGray(shot.pixel(px, y)) < 0x60; };
            if (dark(x) && !dark(x - 1) && !dark(x + 1))
                ++nThin;
        }
    EXPECT_GT(nThin, 0) << "single dark device pixels in the label";
}

// The frame around the view has its four sides equally wide in the screen's pixels, at any
// ratio: each side is drawn on the screen's own pixel grid.
TEST_F(HiDpiTest, FrameSidesAreEquallyWide) {
    QWidget* frame = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    const QRgb mid = frame->palette().color(QPalette::Mid).rgb();
    const QRect r(frame->mapTo(Host(), QPoint(0, 0)), frame->size());
    // Mid pixels in a run of device pixels from (x, y) on, by (dx, dy), for n steps.
    const auto count = [&](int x, int y, int dx, int dy, int n) {
        int nMid = 0;
        for (int i = 0; i < n; ++i)
            nMid += shot.pixel(x + i * dx, y + i * dy) == mid;
        return nMid;
    };
    const int midRow = static_cast<int>((r.top() + r.height() / 2) * ratio);
    const int midColumn = static_cast<int>((r.left() + r.width() * 3 / 4) * ratio);
    const int left = count(static_cast<int>(r.left() * ratio) - 3, midRow, 1, 0, 10);
    const int right = count(static_cast<int>((r.right() + 1) * ratio) - 7, midRow, 1, 0, 10);
    const int bottom = count(midColumn, static_cast<int>((r.bottom() + 1) * ratio) - 7, 0, 1, 10);
    const int top = count(midColumn, static_cast<int>(r.top() * ratio), 0, 1,
                          static_cast<int>(frame->fontMetrics().height() * ratio));
    EXPECT_GE(left, 1);
    EXPECT_EQ(right, left);
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, left);
}

} // namespace
