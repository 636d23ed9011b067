// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonlook.h"

#include <QPainter>
#include <QPalette>

namespace quintavo {

namespace {

// One ring of a 3-D frame at `rect`.
void drawRing(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

} // namespace

QRect buttonCaptionBox(const QRect& rect, ButtonState state)
{
    QRect box = rect.adjusted(5, 5, -5, -5);
    if (state.testFlag(ButtonStateFlag::Down))
        box.translate(1, 1);
    return box;
}

QRect buttonFocusRect(const QRect& rect)
{
    return rect.adjusted(4, 4, -4, -4);
}

void ButtonLook::paint(QPainter& painter, const QRect& rect, const QString& caption, ButtonState state,
                       const QPalette& palette) const
{
    painter.save();
    painter.fillRect(rect, face);

    const bool down = state.testFlag(ButtonStateFlag::Down);
    const bool focusOutline = state.testFlag(ButtonStateFlag::Focused) && !down;
    const QColor lightest = face.lighter(140);
    const QColor light = face.lighter(115);
    const QColor dark = face.darker(130);
    const QColor darkest = face.darker(200);

    QRect outer = rect;
    if (focusOutline) {
        drawRing(painter, outer, palette.color(QPalette::Shadow), palette.color(QPalette::Shadow));
        outer.adjust(1, 1, -1, -1);
    }
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (down) {
        drawRing(painter, outer, darkest, lightest);
        drawRing(painter, inner, dark, light);
    } else if (frame == ButtonFrame::Flat && !state.testFlag(ButtonStateFlag::Hovered)) {
        drawRing(painter, outer, light, dark);
    } else {
        drawRing(painter, outer, lightest, darkest);
        drawRing(painter, inner, light, dark);
    }

    painter.setPen(palette.color(QPalette::ButtonText));
    // Lines wrap within the margin; a block taller than the box stays centred on it.
    painter.drawText(buttonCaptionBox(rect, state), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, caption);

    if (state.testFlag(ButtonStateFlag::Focused)) {
        QPen dotted(palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        const QRect focus = buttonFocusRect(rect);
        painter.drawRect(focus.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace quintavo
