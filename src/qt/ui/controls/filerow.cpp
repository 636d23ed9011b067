// SPDX-License-Identifier: GPL-3.0-or-later
#include "filerow.h"

#include "core/layout/filerowlayout.h"

#include <QFontMetrics>
#include <QPainter>

namespace quintavo {

// Paints one row from back to front: background, item area, icon, name and focus frame, each
// placed by the core's row layout. The painter's state is saved and restored, so this row's clip
// and pen do not carry over to the next.
void FileRowLook::paint(QPainter& painter, const QRect& row, const QString& name, const QFontMetrics& metrics,
                        int state) const
{
    const bool selected = state & static_cast<int>(State::Selected);
    const layout::FileRowLayout parts =
        layout::fileRowLayout({row.left(), row.top(), row.width(), row.height()}, metrics.height(), iconSize);
    const QRect itemArea(parts.itemArea.left, parts.itemArea.top, parts.itemArea.width, parts.itemArea.height);

    painter.save();
    painter.setClipRect(row);
    painter.fillRect(row, background);
    painter.fillRect(itemArea, selected ? highlight : background);
    icon.paint(&painter, QRect(parts.iconLeft, parts.iconTop, iconSize, iconSize), Qt::AlignCenter,
               selected ? QIcon::Selected : QIcon::Normal);
    painter.setClipRect(itemArea);
    painter.setPen(selected ? highlightedText : text);
    // drawText() takes the baseline: a text top of 3 with an ascent of 12 draws at 15.
    painter.drawText(parts.textLeft, parts.textTop + metrics.ascent(), name);
    if (state & static_cast<int>(State::Focused)) {
        painter.setPen(QPen(selected ? highlightedText : text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel past the width and height, so an area of 100 by 20 is
        // drawn as 99 by 19 to stay inside the clip.
        painter.drawRect(itemArea.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace quintavo
