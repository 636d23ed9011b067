// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application icon as PNGs (quintavo-16.png, -32.png, -48.png) into the folder
// given. The picture is the same as packaging/icons/quintavo.svg, in its 48-unit grid:
// an orange set square with a triangular opening and a tilted yellow-green square.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr double grid = 48;
constexpr double outlineWidth = 1.5;

QPainterPath setSquare()
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(QPolygonF({{4, 44}, {44, 44}, {44, 4}, {4, 44}}));
    path.addPolygon(QPolygonF({{21, 37}, {37, 37}, {37, 21}, {21, 37}}));
    return path;
}

QPainterPath tiltedSquare()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(6, 6, 20, 20), 1.5, 1.5);
    QTransform tilt;
    tilt.translate(16, 16);
    tilt.rotate(-20);
    tilt.translate(-16, -16);
    return tilt.map(path);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / grid;
    painter.scale(scale, scale);
    // Below a pixel the outline would fade into the fill at the smallest size.
    const double width = std::max(outlineWidth, 1.0 / scale);

    painter.setPen(QPen(QColor(0x9c, 0x4a, 0x06), width, Qt::SolidLine, Qt::FlatCap,
                        Qt::RoundJoin));
    painter.setBrush(QColor(0xf2, 0x8a, 0x1d));
    painter.drawPath(setSquare());

    painter.setPen(QPen(QColor(0x5b, 0x7a, 0x10), width, Qt::SolidLine, Qt::FlatCap,
                        Qt::RoundJoin));
    painter.setBrush(QColor(0xb5, 0xd5, 0x3a));
    painter.drawPath(tiltedSquare());
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : std::array{16, 32, 48}) {
        const QString name = QStringLiteral("quintavo-%1.png").arg(size);
        if (!drawIcon(size).save(folder.filePath(name), "png")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(name));
            return 1;
        }
    }
    return 0;
}
