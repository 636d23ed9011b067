// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace quintavo {

namespace {

// Draws the icon from two shapes laid out in 48 by 48 units, which the painter scales to the
// requested pixel size. The set square is painted first, so the tilted square covers it where they
// overlap.
constexpr double kGrid = 48;
constexpr double kOutlineWidth = 1.5;

QPainterPath setSquare()
{
    QPainterPath path;
    // Both triangles run the same way round, so a winding fill would close the opening.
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
    // Turns the square about its own centre, (16, 16); the translation written last acts on the
    // points first.
    tilt.translate(16, 16);
    tilt.rotate(-20);
    tilt.translate(-16, -16);
    return tilt.map(path);
}

} // namespace

QImage drawApplicationIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the scale is 1/3, so the outline widens from 1.5 to 3 units.
    const double scale = size / kGrid;
    painter.scale(scale, scale);
    // Below a pixel the outline would fade into the fill at the smallest size.
    const double width = std::max(kOutlineWidth, 1.0 / scale);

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


} // namespace quintavo
