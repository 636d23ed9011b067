// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "docking.h"
#include "geometry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quintavo {

Panel::Panel(QWidget* parent)
    : QWidget(parent)
    , Control(static_cast<QWidget&>(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Panel::setBevels(BevelStyle outer, BevelStyle inner)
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
    return insideBevels(rect(), m_outer, m_inner);
}

void Panel::realign()
{
    // The stacking order is taken from the tops a control has when it is docked, and
    // kept: bars that were squeezed to nothing come back in the order they had.
    std::erase_if(m_dockOrder, [this](const QPointer<QWidget>& widget) {
        const Control* control = controlOf(widget.data());
        return control == nullptr || widget->parentWidget() != this || control->align() == Align::None;
    });
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const Control* control = controlOf(widget);
        if (control == nullptr || control->align() == Align::None
            || std::find(m_dockOrder.begin(), m_dockOrder.end(), widget) != m_dockOrder.end())
            continue;
        const auto below = std::find_if(m_dockOrder.begin(), m_dockOrder.end(), [widget](const QPointer<QWidget>& w) {
            return w->y() > widget->y();
        });
        m_dockOrder.insert(below, widget);
    }

    std::vector<DockItem> items;
    for (const QPointer<QWidget>& widget : m_dockOrder)
        items.push_back({controlOf(widget.data())->align(), toBounds(widget->geometry())});
    const std::vector<resize::Bounds> bounds = dock(toBounds(dockingArea()), items);
    for (std::size_t i = 0; i < bounds.size(); ++i)
        m_dockOrder[i]->setGeometry(toRect(bounds[i]));
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    drawBevel(painter, rect(), m_outer, palette());
    if (m_outer != BevelStyle::None)
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), m_inner, palette());
    else
        drawBevel(painter, rect(), m_inner, palette());
    if (m_caption.isEmpty())
        return;
    const QRect area = dockingArea();
    const QFontMetrics metrics = fontMetrics();
    const QRect text = captionRect(area, metrics.horizontalAdvance(m_caption), metrics.height());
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
    m_pressed = event->button() == Qt::LeftButton;
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace quintavo
