/*
 * Writes a recorded picture as an SVG document to a device, either as a zoomed view or as a crop
 * of the whole picture. Both writers build the text through CSvgOut, which gathers it into blocks
 * and remembers a failed write, and both turn the recorded calls into elements with WriteCalls.
 * The crop writer embeds the bitmap as a PNG when it has no record. Success is known only from
 * Finish, which must come last.
 */
#include "platform/qt/SvgWriter.h"

#include "raster/DrawnPicture.h"
#include "raster/GlyphCache.h"
#include "raster/TiledImage.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>

#include <charconv>
#include <optional>
#include <string>

namespace {

// Output gathered in a block of its own size and handed to the device block by block.
class CSvgOut {
public:
    // The spare 256 bytes let a short piece run past the block limit without reallocating; a
    // longer one simply grows the string.
    explicit CSvgOut(QIODevice& device) : m_device(device) { m_text.reserve(kBlock + 256); }

    CSvgOut& operator<<(std::string_view text) {
        m_text += text;
        if (m_text.size() >= kBlock)
            Flush();
        return *this;
    }
    // Single characters do not check the block size; the next string or Finish sends them on.
    CSvgOut& operator<<(char c) {
        m_text += c;
        return *this;
    }
    CSvgOut& operator<<(int n) { return *this << static_cast<long long>(n); }
    CSvgOut& operator<<(long long n) {
        char digits[24];
        return *this << std::string_view(digits, std::to_chars(digits, digits + 24, n).ptr);
    }
    // Half of twice: a whole number, or one ending in .5.
    CSvgOut& Half(long long twice) {
        // The sign is written by hand because -1 / 2 is 0 in C++ and would lose it: -1 gives
        // "-0.5" and -3 gives "-1.5".
        if (twice < 0) {
            m_text += '-';
            twice = -twice;
        }
        *this << twice / 2;
        if (twice % 2 != 0)
            *this << ".5";
        return *this;
    }
    CSvgOut& Colour(QRgb c) {
        static constexpr char kHex[] = "0123456789abcdef";
        // There is no terminating zero, hence the explicit length below. Each channel gives two
        // digits, high half first, and alpha is dropped: red 10 becomes "0a".
        const char text[7] = {'#',
                              kHex[qRed(c) >> 4],
                              kHex[qRed(c) & 15],
                              kHex[qGreen(c) >> 4],
                              kHex[qGreen(c) & 15],
                              kHex[qBlue(c) >> 4],
                              kHex[qBlue(c) & 15]};
        return *this << std::string_view(text, 7);
    }
    // Text as XML character data or an attribute value.
    CSvgOut& Escaped(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all above
        // 127 and cannot match the four escaped ones.
        for (const char c : utf8) {
            switch (c) {
            case '&':
                *this << "&amp;";
                break;
            case '<':
                *this << "&lt;";
                break;
            case '>':
                *this << "&gt;";
                break;
            case '"':
                *this << "&quot;";
                break;
            default:
                m_text += c;
            }
        }
        return *this;
    }
    // Sends the last partial block. Nothing else does, the destructor included, so leaving this
    // call out would cut off the end of the document.
    bool Finish() {
        Flush();
        return m_bOk;
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    // A short write counts as a failure, and the first failure sticks. Later text is still
    // gathered and cleared but no longer sent, so the callers need not check midway and memory
    // stays bounded.
    void Flush() {
        if (m_bOk && !m_text.empty())
            m_bOk = m_device.write(m_text.data(), static_cast<qint64>(m_text.size())) ==
                    static_cast<qint64>(m_text.size());
        m_text.clear();
    }

    QIODevice& m_device;
    std::string m_text;
    bool m_bOk = true;
};

// The calls of the record, moved by (dx, dy). Lines and outlines run through the centres
// of the pixels the bitmap sets; a fill covers whole pixels.
void WriteCalls(CSvgOut& out, const CDrawnPicture& record, long long dx, long long dy,
                std::optional<QRgb> clear) {
    // The transparent colour is no fill at all.
    const auto fill = [&](QRgb colour) -> CSvgOut& {
        if (clear && *clear == colour)
            return out << "none";
        return out.Colour(colour);
    };
    record.ForEach([&](const raster::DrawCall& call) {
        const long long a = call.a + dx, b = call.b + dy;
        switch (call.kind) {
        case raster::DrawCall::Fill:
            // A rectangle without area sets no pixels, and a negative width or height is an error
            // in SVG.
            if (call.c <= 0 || call.d <= 0)
                break;
            out << "<rect x=\"" << a << "\" y=\"" << b << "\" width=\"" << call.c << "\" height=\""
                << call.d << "\" fill=\"";
            fill(call.pen) << "\"/>\n";
            break;
        case raster::DrawCall::Line: {
            const long long c = call.c + dx, d = call.d + dy;
            out << "<line x1=\"";
            // Twice the coordinate plus one is twice the pixel's centre: column 10 gives 21,
            // written as "10.5". Staying in whole numbers keeps the output exact.
            out.Half(2 * a + 1) << "\" y1=\"";
            out.Half(2 * b + 1) << "\" x2=\"";
            out.Half(2 * c + 1) << "\" y2=\"";
            out.Half(2 * d + 1) << "\" stroke=\"";
            out.Colour(call.pen) << "\"/>\n";
            break;
        }
        case raster::DrawCall::Ellipse: {
            const long long c = call.c + dx, d = call.d + dy;
            if (c <= a || d <= b)
                break;
            // The right and bottom edges are exclusive. From 10 to 20 the centre is 15 and the
            // radius (20 - 10 - 1) / 2 = 4.5, so the outline runs from 10.5 to 19.5, the centres
            // of the first and last columns, 10 and 19.
            out << "<ellipse cx=\"";
            out.Half(a + c) << "\" cy=\"";
            out.Half(b + d) << "\" rx=\"";
            out.Half(c - a - 1) << "\" ry=\"";
            out.Half(d - b - 1) << "\" fill=\"";
            fill(call.brush) << "\" stroke=\"";
            out.Colour(call.pen) << "\"/>\n";
            break;
        }
        case raster::DrawCall::Text: {
            const QFont& font = call.pFont->Font();
            // SVG places text by its baseline while the record holds its top, so the font's ascent
            // is added.
            out << "<text x=\"" << a << "\" y=\"" << b + call.pFont->Ascent()
                << "\" font-family=\"";
            out.Escaped(font.family()) << "\" font-size=\"" << font.pixelSize() << "px\" fill=\"";
            out.Colour(call.pen) << "\">";
            out.Escaped(call.pFont->Unicode(call.psz, call.d)) << "</text>\n";
            break;
        }
        }
    });
}

// The bitmap's pixels in the crop, as a PNG image inside the SVG.
void WriteBitmap(CSvgOut& out, const CTiledImage& bitmap, const QRect& crop) {
    // A crop may reach beyond the bitmap. Starting at x = -5, its part starts at 0 and is placed
    // at 0 - (-5) = 5, which leaves the margin empty.
    const QRect part = crop & bitmap.rect();
    if (part.isEmpty())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bitmap.ToImage(part).save(&buffer, "PNG");
    out << "<image x=\"" << part.x() - crop.x() << "\" y=\"" << part.y() - crop.y() << "\" width=\""
        << part.width() << "\" height=\"" << part.height() << "\" href=\"data:image/png;base64,"
        << png.toBase64().toStdString() << "\"/>\n";
}

} // namespace

bool WriteSvgView(const CDrawnPicture& record, QSize view, QPointF origin, double k,
                  QRgb background, const QString& title, QIODevice& device) {
    CSvgOut out(device);
    const long long w = view.width(), h = view.height();
    // Ten significant digits, and a decimal point in every locale, as SVG requires.
    const auto number = [](double v) { return QString::number(v, 'g', 10).toStdString(); };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n<title>";
    out.Escaped(title) << "</title>\n<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"";
    out.Colour(background) << "\"/>\n";
    // The calls keep their recorded coordinates; the group scales them by k first and then moves
    // them by origin, so origin is in view pixels, not picture units.
    out << "<g transform=\"translate(" << number(origin.x()) << ' ' << number(origin.y())
        << ") scale(" << number(k) << ")\">\n";
    WriteCalls(out, record, 0, 0, std::nullopt);
    out << "</g>\n</svg>\n";
    return out.Finish();
}

bool WriteSvgPicture(const CDrawnPicture* record, const CTiledImage& bitmap, const QRect& crop,
                     QRgb background, bool bTransparent, const QString& title, QIODevice& device) {
    CSvgOut out(device);
    const long long w = crop.width(), h = crop.height();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n<title>";
    out.Escaped(title) << "</title>\n";
    if (!bTransparent) {
        out << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"";
        out.Colour(background) << "\"/>\n";
    }
    // The crop's corner becomes the origin: with a crop at (100, 40), a call at (120, 50) is
    // written at (20, 10). Calls outside the crop are written too, at coordinates beyond the
    // viewBox. When transparent, every fill in the background colour becomes "none", shapes inside
    // the picture included, while lines and text keep their colour.
    if (record != nullptr)
        WriteCalls(out, *record, -static_cast<long long>(crop.x()),
                   -static_cast<long long>(crop.y()),
                   bTransparent ? std::optional<QRgb>(background) : std::nullopt);
    else
        WriteBitmap(out, bitmap, crop);
    out << "</svg>\n";
    return out.Finish();
}
