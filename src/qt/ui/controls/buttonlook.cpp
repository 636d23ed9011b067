// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonlook.h"

#include "geometry.h"

#include <QPainter>
#include <QPalette>

namespace quintavo {

namespace {

// Paints a push button from a description worked out by the layout code. ButtonLook::paint hands
// over the box, colours and state, gets back rings, a caption box and perhaps a focus rectangle,
// and draws them in that order over the filled face. Small conversions carry colours between Qt's
// type and the layout's.
QColor qtColour(layout::design::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

layout::design::Colour colourOf(const QColor& colour)
{
    // Channels run from 0 to 255 and fit a byte; transparency is dropped.
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

void drawRings(QPainter& painter, const std::vector<layout::Ring>& rings)
{
    for (const layout::Ring& ring : rings) {
        const QRect rect = toRect(ring.rect);
        const QColor topLeft = qtColour(ring.topLeft);
        const QColor bottomRight = qtColour(ring.bottomRight);
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        // Drawn after the top and left, these lines take the two corners they share.
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    }
}

void ButtonLook::paint(QPainter& painter, const QRect& rect, const QString& caption, layout::ButtonState state,
                       const QPalette& palette) const
{
    const layout::ButtonFace look =
        layout::buttonFace(toBounds(rect), face, frame, state, colourOf(palette.color(QPalette::Shadow)));
    painter.save();
    painter.fillRect(rect, qtColour(face));
    drawRings(painter, look.rings);

    painter.setPen(palette.color(QPalette::ButtonText));
    // Lines wrap within the box; a block taller than the box stays centred on it.
    painter.drawText(toRect(look.captionBox), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, caption);

    if (look.focusRect) {
        QPen dotted(palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws an outline one pixel wider and taller than the rectangle given: 20
        // by 10 would cover 21 by 11, hence the shrinking.
        painter.drawRect(toRect(*look.focusRect).adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace quintavo
