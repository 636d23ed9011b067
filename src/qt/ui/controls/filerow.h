// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/filerowlayout.h"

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
    // The system's small icon at the screen's resolution.
    int iconSize = layout::kIconSize;

    enum class State { Plain = 0, Selected = 1 << 0, Focused = 1 << 1 };

    void paint(QPainter& painter, const QRect& row, const QString& name, const QFontMetrics& metrics,
               int state) const;
};

} // namespace quintavo
