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
    // A widget that is a control reports its own client size; any other widget counts with its
    // full size.
    if (const Control* control = controlOf(&widget))
        return control->clientSize();
    return widget.size();
}

// A control as the rescale rule sees it, its rectangles and sizes as plain ones.
class RescalableControl final : public resize::Rescalable {
public:
    explicit RescalableControl(Control& control)
        : m_control(control)
    {
    }

    resize::Bounds bounds() const override { return toBounds(m_control.widget().geometry()); }
    void setBounds(const resize::Bounds& bounds) override { m_control.setBounds(toRect(bounds)); }
    resize::Size clientSize() const override { return toSize(m_control.clientSize()); }
    int fontHeight() const override { return m_control.fontHeight(); }
    void setFontHeight(int height) override { m_control.setFontHeight(height); }
    int fontPoints() const override { return m_control.fontPoints(); }
    void setFontPoints(int points) override { m_control.setFontPoints(points); }
    int pixelsPerInch() const override { return m_control.pixelsPerInch(); }
    bool heightFollowsFont() const override { return m_control.heightFollowsFont(); }
    bool hasItemHeight() const override { return m_control.hasItemHeight(); }
    int itemHeight() const override { return m_control.itemHeight(); }
    void setItemHeight(int height) override { m_control.setItemHeight(height); }

private:
    // Only a reference, so the adapter must not outlive the control. The ones made here last for a
    // single capture or apply.
    Control& m_control;
};

} // namespace

ProportionalResizer::ProportionalResizer(Panel& panel)
    : QObject(&panel)
    , m_panel(panel)
{
    // An event filter sees an event before its target does, so the contents are rescaled before
    // the panel's own resize handling runs.
    m_panel.installEventFilter(this);
}

// Ends the loading phase, in which rescale() only realigns and takes no proportions. The size
// stored here is what the panel's direct children are first measured against.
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
    // While loading or inactive the reference simply follows the panel, so a later capture starts
    // from the size the layout has then.
    if (m_loading || !m_active) {
        m_panel.realign();
        m_reference = newSize;
        return;
    }
    // Must run before realign() moves anything and while m_reference still holds the old size: a
    // child 300 wide in a panel growing from 600 to 900 is measured against 600, not 900.
    captureNewControls();

    const bool wasPainting = m_panel.updatesEnabled();
    m_panel.setUpdatesEnabled(false);
    // Runs on leaving, even by an exception. Restoring the earlier painting state, rather than
    // switching it on, leaves a panel that was already held still as it was.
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
    // With changes allowed, all proportions are taken afresh from the present layout. Otherwise
    // existing entries stay and only controls not yet held are added.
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
        // A child passed over here is passed over together with whatever it contains.
        if (control == nullptr || isCaptured(*widget))
            continue;
        m_captured.push_back(capture(*control, direct));
        // A resizer is a direct child object of its panel, so finding one marks a panel that looks
        // after its own contents. The panel itself has still been captured.
        if (widget->findChild<ProportionalResizer*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
            captureTree(*widget, false);
    }
}

bool ProportionalResizer::isCaptured(const QWidget& widget) const
{
    // The QPointer of a deleted widget turns null, so an old entry cannot match a new widget that
    // happens to get the same address.
    return std::any_of(m_captured.begin(), m_captured.end(),
                       [&](const Captured& captured) { return captured.widget == &widget; });
}

ProportionalResizer::Captured ProportionalResizer::capture(Control& control, bool direct) const
{
    QWidget& widget = control.widget();
    // The panel already has its new size by now, so its direct children use the stored old one.
    // Deeper containers have not been touched yet in this pass, and their current size is still
    // the old one.
    const QSize container = direct ? m_reference : clientSizeOf(*widget.parentWidget());
    return {&widget, &control, resize::capture(RescalableControl(control), toSize(container))};
}

void ProportionalResizer::apply(const Captured& captured)
{
    // The raw control pointer is good only while the widget lives, so this test must come before
    // it is used.
    if (captured.widget.isNull())
        return;
    Control& control = *captured.control;
    // Read anew on purpose: a captured parent comes earlier in the list and has its new size by
    // now.
    const QSize container = clientSizeOf(*control.widget().parentWidget());
    control.beginChange();
    // Pairs endChange() with beginChange() even if applying the proportions throws.
    const auto changed = qScopeGuard([&control] { control.endChange(); });
    RescalableControl rescalable(control);
    resize::apply(captured.proportions, rescalable, toSize(container));
}

} // namespace quintavo
