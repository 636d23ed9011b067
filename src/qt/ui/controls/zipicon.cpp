// SPDX-License-Identifier: GPL-3.0-or-later
#include "zipicon.h"

#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>

namespace quintavo {

namespace {

// A folded sheet with a zipper down its middle.
QIcon drawnZipIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawPolygon(QPolygon({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}}));
    painter.drawLine(10, 0, 10, 3);
    painter.drawLine(10, 3, 13, 3);
    // y takes the odd rows 1 to 13. The left tooth sits on row y and the right one a row lower and
    // a pixel further right, so the last tooth lands on row 14, just above the sheet's bottom edge
    // at 15.
    for (int y = 1; y < 14; y += 2) {
        painter.fillRect(QRect(6, y, 2, 1), QColor(60, 60, 60));
        painter.fillRect(QRect(7, y + 1, 2, 1), QColor(60, 60, 60));
    }
    // Painted after the teeth, so the pull covers those on rows 10 to 13.
    painter.fillRect(QRect(6, 10, 3, 4), QColor(200, 150, 40));
    return QIcon(pixmap);
}

} // namespace

QIcon zipFileIcon(int size)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(QStringLiteral("application/zip"));
    // The generic icon is only the fallback, so the theme's own zip icon wins where both exist.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = drawnZipIcon();
    const QPixmap largest = icon.pixmap(QSize(size, size));
    // An icon may give a smaller pixmap than asked for: the drawn one gives 16 pixels for a size
    // of 32 and goes on to be scaled up.
    if (largest.width() >= size)
        return icon;
    return QIcon(largest.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace quintavo
