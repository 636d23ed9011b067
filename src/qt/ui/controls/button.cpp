// SPDX-License-Identifier: GPL-3.0-or-later
#include "button.h"

#include "core/layout/buttonkeys.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace quintavo {

// Turns mouse, keyboard and hover input into the behaviour of a push button, while m_look does the
// drawing. Setters change the look and ask for a repaint; paintEvent then gathers the state Qt
// holds, namely pressed, hovered and focused, and passes it on. A key press is translated into the
// layout's terms, where the rule for clicking, moving the focus or ignoring is decided.
Button::Button(QWidget* parent)
    : QAbstractButton(parent)
    , Control(static_cast<QWidget&>(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt send the hover events that event() repaints on.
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
    const auto key = [k = event->key()] {
        switch (k) {
        // Return and the keypad's Enter count as one key.
        case Qt::Key_Return:
        case Qt::Key_Enter: return layout::ButtonKey::Enter;
        case Qt::Key_Space: return layout::ButtonKey::Space;
        case Qt::Key_Left: return layout::ButtonKey::Left;
        case Qt::Key_Right: return layout::ButtonKey::Right;
        case Qt::Key_Up: return layout::ButtonKey::Up;
        case Qt::Key_Down: return layout::ButtonKey::Down;
        default: return layout::ButtonKey::Other;
        }
    }();
    const Qt::KeyboardModifiers held = event->modifiers();
    const layout::ButtonKeyEvent pressed{.key = key,
                                         .shift = held.testFlag(Qt::ShiftModifier),
                                         .control = held.testFlag(Qt::ControlModifier),
                                         .alt = held.testFlag(Qt::AltModifier)};
    switch (layout::buttonKeyAction(pressed, isDown())) {
    case layout::ButtonKeyAction::Click:
        click();
        return;
    case layout::ButtonKeyAction::FocusForward:
        moveFocusWithinParent(layout::FocusStep::Forward);
        return;
    case layout::ButtonKeyAction::FocusBackward:
        moveFocusWithinParent(layout::FocusStep::Backward);
        return;
    case layout::ButtonKeyAction::Ignore:
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    default:
        // Holding down, and letting go with a click, are the toolkit's.
        QAbstractButton::keyPressEvent(event);
    }
}

void Button::moveFocusWithinParent(layout::FocusStep step)
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    // The siblings that take the focus, in tab order.
    std::vector<QWidget*> ring;
    // The focus chain is a closed ring through the whole window, so the walk starts after the
    // parent and stops on coming back to it. Deeper descendants and controls outside the parent
    // are passed over by the parentWidget test.
    for (QWidget* w = parent->nextInFocusChain(); w != parent; w = w->nextInFocusChain()) {
        if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(parent))
            ring.push_back(w);
    }
    const auto here = std::find(ring.begin(), ring.end(), this);
    // The button is missing from the ring when it fails the tests itself, for example while
    // disabled.
    if (here == ring.end())
        return;
    const auto index = static_cast<std::size_t>(here - ring.begin());
    // No next stop leaves the focus where it is.
    if (const std::optional<std::size_t> next = layout::nextFocusStop(ring.size(), index, step))
        ring[*next]->setFocus(Qt::TabFocusReason);
}

} // namespace quintavo
