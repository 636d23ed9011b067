// SPDX-License-Identifier: GPL-3.0-or-later
#include "filerow.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quintavo {

FileRowLayout fileRowLayout(const QRect& row, int textHeight)
{
    FileRowLayout layout;
    layout.itemArea = QRect(row.left() + kIconColumnWidth, row.top(), std::max(0, row.width() - kIconColumnWidth),
                            row.height());
    const int textTop = row.top() + (row.height() - textHeight) / 2;
    layout.textTopLeft = QPoint(layout.itemArea.left() + kTextIndent, textTop);
    layout.iconTopLeft = QPoint(row.left() + kIconLeft, textTop - 1);
    return layout;
}

int rowHeightForCell(int cellHeight)
{
    return std::max(kMinimumRowHeight, cellHeight - 1);
}

void FileRowLook::paint(QPainter& painter, const QRect& row, const QString& name, const QFontMetrics& metrics,
                        int state) const
{
    const bool selected = state & static_cast<int>(State::Selected);
    const FileRowLayout layout = fileRowLayout(row, metrics.height());

    painter.save();
    painter.setClipRect(row);
    painter.fillRect(row, background);
    painter.fillRect(layout.itemArea, selected ? highlight : background);
    icon.paint(&painter, QRect(layout.iconTopLeft, QSize(16, 16)), Qt::AlignCenter,
               selected ? QIcon::Selected : QIcon::Normal);
    painter.setClipRect(layout.itemArea);
    painter.setPen(selected ? highlightedText : text);
    painter.drawText(layout.textTopLeft + QPoint(0, metrics.ascent()), name);
    if (state & static_cast<int>(State::Focused)) {
        painter.setPen(QPen(selected ? highlightedText : text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout.itemArea.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace quintavo
