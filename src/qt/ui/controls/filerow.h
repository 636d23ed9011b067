// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>

class QPainter;
class QFontMetrics;
class QString;

namespace quintavo {

// How a row is painted, where the core's row layout puts its parts: the colours and icon
// are the list's, looked up once.
struct FileRowLook {
    QColor background;
    QColor text;
    QColor highlight;
    QColor highlightedText;
    QIcon icon;

    enum class State { Plain = 0, Selected = 1 << 0, Focused = 1 << 1 };

    void paint(QPainter& painter, const QRect& row, const QString& name, const QFontMetrics& metrics,
               int state) const;
};

} // namespace quintavo
