// SPDX-License-Identifier: GPL-3.0-or-later
#include "proportionalresizer.h"

#include "controls/control.h"
#include "controls/geometry.h"
#include "controls/panel.h"

#include <QEvent>
#include <QScopeGuard>

#include <algorithm>

namespace quintavo {

namespace {

// The client size a control's children are laid out in.
QSize clientSizeOf(QWidget& widget)
{
    if (const Control* control = controlOf(&widget))
        return control->clientSize();
    return widget.size();
}

} // namespace

ProportionalResizer::ProportionalResizer(Panel& panel)
    : QObject(&panel)
    , m_panel(panel)
{
    m_panel.installEventFilter(this);
}

void ProportionalResizer::designLoaded()
{
    m_loading = false;
    m_reference = m_panel.size();
}

bool ProportionalResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_panel && event->type() == QEvent::Resize)
        rescale();
    return QObject::eventFilter(watched, event);
}

void ProportionalResizer::rescale()
{
    const QSize newSize = m_panel.size();
    if (m_loading || !m_active) {
        m_panel.realign();
        m_reference = newSize;
        return;
    }
    captureNewControls();

    const bool wasPainting = m_panel.updatesEnabled();
    m_panel.setUpdatesEnabled(false);
    const auto done = qScopeGuard([&] {
        m_panel.setUpdatesEnabled(wasPainting);
        m_reference = newSize;
    });
    m_panel.realign();
    for (const Captured& captured : m_captured)
        apply(captured);
}

void ProportionalResizer::captureNewControls()
{
    if (m_allowChanges)
        m_captured.clear();
    captureTree(m_panel, true);
}

// Depth first in creation order, each control followed at once by its own children, so
// every container is applied before its contents. A nested resizing panel rescales its
// own contents.
void ProportionalResizer::captureTree(QWidget& parent, bool direct)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        Control* control = controlOf(widget);
        if (control == nullptr || isCaptured(*widget))
            continue;
        m_captured.push_back(capture(*control, direct));
        if (widget->findChild<ProportionalResizer*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
            captureTree(*widget, false);
    }
}

bool ProportionalResizer::isCaptured(const QWidget& widget) const
{
    return std::any_of(m_captured.begin(), m_captured.end(),
                       [&](const Captured& captured) { return captured.widget == &widget; });
}

ProportionalResizer::Captured ProportionalResizer::capture(Control& control, bool direct) const
{
    QWidget& widget = control.widget();
    const QSize container = direct ? m_reference : clientSizeOf(*widget.parentWidget());
    const QSize own = control.clientSize();
    Captured captured;
    captured.widget = &widget;
    captured.control = &control;
    captured.bounds = resize::captureBounds(toBounds(widget.geometry()), toSize(container));
    captured.font = resize::captureFont(control.fontPoints(), toSize(own));
    if (control.hasItemHeight())
        captured.itemHeight = resize::captureItemHeight(control.itemHeight(), own.height());
    return captured;
}

void ProportionalResizer::apply(const Captured& captured)
{
    if (captured.widget.isNull())
        return;
    Control& control = *captured.control;
    QWidget& widget = control.widget();
    const QSize container = clientSizeOf(*widget.parentWidget());
    control.beginChange();
    const auto changed = qScopeGuard([&control] { control.endChange(); });

    if (captured.bounds) {
        const resize::Bounds bounds = resize::scaledBounds(*captured.bounds, toSize(container));
        control.setBounds(toRect(bounds));
        if (control.heightFollowsFont()) {
            const int ppi = control.pixelsPerInch();
            if (control.fontHeight() < 0)
                control.setFontHeight(resize::comboCellHeightFromPoints(control.fontPoints(), ppi));
            control.setFontHeight(
                resize::comboFontHeightForTarget(bounds.height, widget.height(), control.fontHeight()));
        }
    }
    if (captured.font) {
        control.setFontPoints(resize::scaledPoints(*captured.font, toSize(control.clientSize())));
        if (control.fontPoints() == 0)
            control.setFontPoints(1);
    }
    if (captured.itemHeight) {
        const int height = resize::scaledItemHeight(*captured.itemHeight, control.clientSize().height());
        if (height != 0)
            control.setItemHeight(height);
    }
}

} // namespace quintavo
