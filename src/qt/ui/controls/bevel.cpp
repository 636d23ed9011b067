// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevel.h"

#include <QPainter>
#include <QPalette>

namespace quintavo {

// Draws one-pixel edges for controls and finds where a caption goes; both are plain arithmetic on
// rectangles and keep no state. The bottom and right lines are drawn last, so they own the
// top-right and bottom-left corners.
void drawBevel(QPainter& painter, const QRect& rect, BevelStyle style, const QPalette& palette)
{
    if (style == BevelStyle::None || rect.isEmpty())
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor& topLeft = style == BevelStyle::Raised ? light : shadow;
    const QColor& bottomRight = style == BevelStyle::Raised ? shadow : light;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    painter.restore();
}

QRect captionRect(const QRect& area, int textWidth, int lineHeight)
{
    // Text wider than the area gives a negative offset: 120 in an area 100 wide starts 10 pixels
    // left of it, while 40 starts 30 pixels in.
    const int left = area.left() + (area.width() - textWidth) / 2;
    const int top = area.top() + (area.height() - lineHeight) / 2;
    return QRect(left, top, textWidth, lineHeight);
}

} // namespace quintavo
