// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QRect>

class QPainter;
class QFontMetrics;
class QString;

namespace quintavo {

// Where the parts of one file row go: the item area starts 24 pixels into the row, the
// name 2 pixels into the item area, centred on the height of a line of text; the icon
// sits 4 pixels from the left, 1 pixel above the name.
struct FileRowLayout {
    QRect itemArea;
    QPoint iconTopLeft;
    QPoint textTopLeft;
};

inline constexpr int kIconColumnWidth = 24;
inline constexpr int kIconLeft = 4;
inline constexpr int kTextIndent = 2;
inline constexpr int kMinimumRowHeight = 18;

FileRowLayout fileRowLayout(const QRect& row, int textHeight);

// A row's height for a font whose line is `cellHeight` high: one less, but at least 18.
int rowHeightForCell(int cellHeight);

// How a row is painted: the colours and icon are the list's, looked up once.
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
