// SPDX-License-Identifier: GPL-3.0-or-later
#include "button.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace quintavo {

Button::Button(QWidget* parent)
    : QAbstractButton(parent)
    , Control(static_cast<QWidget&>(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void Button::setColor(layout::design::Colour color)
{
    m_look.face = color;
    update();
}

void Button::setFrame(layout::design::ButtonFrame frame)
{
    m_look.frame = frame;
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    const layout::ButtonState state{.down = isDown(), .hovered = underMouse(), .focused = hasFocus()};
    QPainter painter(this);
    m_look.paint(painter, rect(), text(), state, palette());
}

bool Button::event(QEvent* event)
{
    // The flat frame turns raised while the pointer is over the button.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocusWithinParent(layout::FocusStep::Forward);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocusWithinParent(layout::FocusStep::Backward);
        return;
    case Qt::Key_Space:
        // Space clicks on release, and not with Alt held.
        if (event->modifiers() & Qt::AltModifier) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::moveFocusWithinParent(layout::FocusStep step)
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    // The siblings that take the focus, in tab order.
    std::vector<QWidget*> ring;
    for (QWidget* w = parent->nextInFocusChain(); w != parent; w = w->nextInFocusChain()) {
        if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(parent))
            ring.push_back(w);
    }
    const auto here = std::find(ring.begin(), ring.end(), this);
    if (here == ring.end())
        return;
    const auto index = static_cast<std::size_t>(here - ring.begin());
    if (const std::optional<std::size_t> next = layout::nextFocusStop(ring.size(), index, step))
        ring[*next]->setFocus(Qt::TabFocusReason);
}

} // namespace quintavo
