// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include "geometry.h"
#include "screendpi.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace quintavo {

namespace {

QFont withPixelSize(const layout::design::Font& spec, int pixelSize)
{
    QFont font(QString::fromUtf8(spec.family.data(), static_cast<qsizetype>(spec.family.size())));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(spec.bold);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// Ascent plus descent, the height a line of the font takes.
int cellHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The Qt font for a stored font: a character height is Qt's pixel size; for a cell
// height, the largest pixel size whose ascent plus descent fits it.
QFont qtFont(const layout::design::Font& spec)
{
    if (spec.height <= 0)
        return withPixelSize(spec, -spec.height);
    // Cell heights only come and go within one rescale step of a combo box, so a short
    // downward search is cheap enough.
    for (int size = spec.height; size > 1; --size) {
        QFont font = withPixelSize(spec, size);
        if (cellHeight(font) <= spec.height)
            return font;
    }
    return withPixelSize(spec, 1);
}

} // namespace

Control::Control(QWidget& self)
    : m_self(self)
{
}

layout::Bounds Control::bounds() const
{
    return toBounds(m_self.geometry());
}

void Control::place(const layout::Bounds& bounds)
{
    m_self.setGeometry(toRect(bounds));
}

layout::Size Control::clientSize() const
{
    return toSize(m_self.size());
}

std::vector<layout::LayoutNode*> Control::childNodes()
{
    std::vector<LayoutNode*> children;
    for (QObject* child : m_self.children()) {
        if (Control* control = controlOf(qobject_cast<QWidget*>(child)))
            children.push_back(control);
    }
    return children;
}

int Control::pixelsPerInch() const
{
    return screenPixelsPerInch(m_self);
}

int Control::fontCellHeight() const
{
    return cellHeight(qtFont(layoutFont()));
}

layout::LayoutNode* Control::dockingHost() const
{
    return controlOf(m_self.parentWidget());
}

void Control::showFont()
{
    m_self.setFont(qtFont(layoutFont()));
}

void Control::setControlCursor(const QCursor& cursor)
{
    m_self.setCursor(cursor);
}

Control* controlOf(QWidget* widget)
{
    return dynamic_cast<Control*>(widget);
}

} // namespace quintavo
