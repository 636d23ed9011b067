// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application's pointer arrow and saves it as a Windows cursor file: an icon
// directory of type 2 with one 32 x 32 entry whose hotspot is the arrow's tip, holding a
// BMP image (32-bit BGRA colour bitmap bottom-up, then a 1-bit transparency mask).

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSaveFile>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kSize = 32;
constexpr QPoint kTip{3, 2};

void putU8(QByteArray& out, std::uint8_t value)
{
    out.append(static_cast<char>(value));
}

void putU16(QByteArray& out, std::uint16_t value)
{
    putU8(out, value & 0xFF);
    putU8(out, value >> 8);
}

void putU32(QByteArray& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

// Each edge bows slightly to one side or the other, so the outline looks drawn by hand
// rather than ruled.
QPainterPath arrowOutline()
{
    const QPointF origin = QPointF(kTip) + QPointF(0.5, 0.5);
    const std::array<QPointF, 7> corners{{
        {0, 0}, {0, 23}, {6, 18}, {10, 27}, {14, 25}, {10, 16}, {17, 16},
    }};
    const std::array<double, 7> bow{0.7, -0.5, 0.4, -0.4, 0.5, -0.4, 0.6};

    QPainterPath path(origin + corners[0]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF from = origin + corners[i];
        const QPointF to = origin + corners[(i + 1) % corners.size()];
        const QPointF mid = (from + to) / 2;
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        const QPointF normal(-along.y() / length, along.x() / length);
        path.quadTo(mid + normal * bow[i], to);
    }
    path.closeSubpath();
    return path;
}

QImage drawArrow()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = arrowOutline();
    painter.fillPath(outline, QColor(0xfb, 0xf6, 0xe9));
    painter.strokePath(outline, QPen(QColor(0x1f, 0x24, 0x30), 1.7, Qt::SolidLine, Qt::RoundCap,
                                     Qt::RoundJoin));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray encodeCursor(const QImage& image)
{
    constexpr std::uint32_t dirSize = 6;
    constexpr std::uint32_t entrySize = 16;
    constexpr std::uint32_t infoSize = 40;
    constexpr std::uint32_t colourSize = kSize * kSize * 4;
    constexpr std::uint32_t maskStride = ((kSize + 31) / 32) * 4;
    constexpr std::uint32_t maskSize = maskStride * kSize;
    constexpr std::uint32_t imageSize = infoSize + colourSize + maskSize;

    QByteArray out;
    putU16(out, 0);
    putU16(out, 2);
    putU16(out, 1);

    putU8(out, kSize);
    putU8(out, kSize);
    putU8(out, 0);
    putU8(out, 0);
    putU16(out, kTip.x());
    putU16(out, kTip.y());
    putU32(out, imageSize);
    putU32(out, dirSize + entrySize);

    // The height counts the colour bitmap and the mask together.
    putU32(out, infoSize);
    putU32(out, kSize);
    putU32(out, kSize * 2);
    putU16(out, 1);
    putU16(out, 32);
    putU32(out, 0);
    putU32(out, colourSize + maskSize);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);

    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = image.pixel(x, y);
            putU8(out, qBlue(pixel));
            putU8(out, qGreen(pixel));
            putU8(out, qRed(pixel));
            putU8(out, qAlpha(pixel));
        }
    }

    // A set mask bit lets the screen show through, for readers that ignore alpha.
    for (int y = kSize - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < kSize; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cur\n", argv[0]);
        return 2;
    }

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeCursor(drawArrow())) < 0
        || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
