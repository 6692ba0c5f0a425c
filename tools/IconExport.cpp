// Writes the program's icon as a desktop shows it: hicolor PNG images from 16 to 256 pixels
// and a scalable SVG, all drawn from the icon group in the resources. The 16 and 32 pixel
// images are the window icon's own pixels; the others scale them by whole pixels (or frame
// the 16 pixel one), and the SVG draws the 32 pixel one as squares.
//
// usage: treeview_icons APP_ID OUTDIR   (writes OUTDIR/hicolor/...)

#include "platform/Resources.h"
#include "platform/qt/Records.h"
#include "res/Resource.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

bool WritePng(const QImage& image, const QString& dir, const QString& id) {
    const QString folder = dir + QStringLiteral("/hicolor/%1x%1/apps").arg(image.width());
    return QDir().mkpath(folder) && image.save(folder + '/' + id + ".png", "PNG");
}

// The image centred on a transparent square of the given size.
QImage Framed(const QImage& image, int size) {
    QImage framed(size, size, QImage::Format_ARGB32);
    framed.fill(Qt::transparent);
    const int at = (size - image.width()) / 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            framed.setPixel(at + x, at + y, image.pixel(x, y) | 0xFF000000u);
    return framed;
}

bool WriteSvg(const QImage& image, const QString& dir, const QString& id) {
    const QString folder = dir + QStringLiteral("/hicolor/scalable/apps");
    QFile file(folder + '/' + id + ".svg");
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\""
        << image.height() << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    // One rectangle for each run of a colour along a row.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb c = image.pixel(x, y);
            int run = 1;
            while (x + run < image.width() && image.pixel(x + run, y) == c)
                ++run;
            out << QStringLiteral(
                       "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"#%4\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(run)
                       .arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
            x += run;
        }
    }
    out << "</svg>\n";
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: treeview_icons APP_ID OUTDIR\n");
        return 2;
    }
    const QString id = QString::fromLocal8Bit(argv[1]), dir = QString::fromLocal8Bit(argv[2]);
    const HICON icon = LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_MAIN), RT_GROUP_ICON()),
                                 MAKEINTRESOURCE(IDI_MAIN));
    if (icon == nullptr || icon->small.isNull() || icon->big.isNull())
        return 1;
    bool bOk = WritePng(icon->small, dir, id) && WritePng(icon->big, dir, id);
    bOk = bOk && WritePng(Framed(icon->small, 22), dir, id) &&
          WritePng(Framed(icon->small, 24), dir, id);
    bOk = bOk && WritePng(icon->small.scaled(48, 48), dir, id);
    for (int size : {64, 128, 256})
        bOk = bOk && WritePng(icon->big.scaled(size, size), dir, id);
    bOk = bOk && WriteSvg(icon->big, dir, id);
    if (!bOk)
        std::fprintf(stderr, "treeview_icons: cannot write the icons into %s\n", argv[2]);
    return bOk ? 0 : 1;
}
