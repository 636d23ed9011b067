// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "buttonlook.h"
#include "core/layout/panelarea.h"
#include "geometry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace quintavo {

// Paints a coloured area with bevels and a caption, docks child controls inside the bevels and
// reports clicks. dockingArea() is the shared measure: realign() docks the children in it, and
// paintEvent() centres and clips the caption to it. A resize or new bevels dock the children
// again, while a new colour or caption only repaints.
Panel::Panel(QWidget* parent)
    : QWidget(parent)
    , Control(static_cast<QWidget&>(*this))
{
    // Qt then no longer clears the background first, so paintEvent() must cover the whole
    // rectangle itself, as its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Panel::setBevels(layout::design::Bevel outer, layout::design::Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    realign();
    update();
}

void Panel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

QRect Panel::dockingArea() const
{
    return toRect(layout::insideBevels(toSize(size()), m_outer, m_inner));
}

void Panel::realign()
{
    m_docked.realign(toBounds(dockingArea()), childNodes());
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    drawRings(painter, layout::panelBevels(toSize(size()), m_outer, m_inner, colourOf(palette().color(QPalette::Light)),
                                           colourOf(palette().color(QPalette::Dark))));
    if (m_caption.isEmpty())
        return;
    const QRect area = dockingArea();
    const QFontMetrics metrics = fontMetrics();
    const QRect text =
        toRect(layout::captionBounds(toBounds(area), metrics.horizontalAdvance(m_caption), metrics.height()));
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text.left(), text.top() + metrics.ascent(), m_caption);
}

void Panel::resizeEvent(QResizeEvent*)
{
    realign();
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    // The panel counts as a single row, 0, and -1 stands for none. A left press and a release
    // inside give 0 and 0; a release outside gives -1.
    m_click.pressed(event->button() == Qt::LeftButton ? 0 : -1);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool over = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (m_click.released(over ? 0 : -1))
        emit clicked();
}

} // namespace quintavo
