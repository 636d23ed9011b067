// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include "core/layout/fontmodel.h"
#include "qtfont.h"
#include "screendpi.h"

#include <QWidget>

namespace quintavo {

Control::Control(QWidget& self)
    : m_self(self)
{
}

void Control::setAlign(layout::Align align)
{
    m_align = align;
    if (Control* host = controlOf(m_self.parentWidget()))
        host->realign();
}

void Control::setBounds(const QRect& bounds)
{
    m_self.setGeometry(bounds);
    if (m_align == layout::Align::None)
        return;
    if (Control* host = controlOf(m_self.parentWidget()))
        host->realign();
}

QSize Control::clientSize() const
{
    return m_self.size();
}

void Control::setFontSpec(const FontSpec& font)
{
    m_font = font;
    // Within a change the widget takes its font once, at the end: a combo box passes
    // through cell heights it never shows, and each costs Qt a search among font sizes.
    if (isChanging())
        m_fontPending = true;
    else
        m_self.setFont(qtFont(m_font));
    fontHeightChanged();
}

void Control::setFontHeight(int height)
{
    if (height == m_font.height)
        return;
    FontSpec font = m_font;
    font.height = height;
    setFontSpec(font);
}

int Control::fontPoints() const
{
    return layout::pointsFromPixelHeight(m_font.height, pixelsPerInch());
}

int Control::fontCellHeight() const
{
    return cellHeight(qtFont(m_font));
}

void Control::setFontPoints(int points)
{
    setFontHeight(layout::pixelHeightFromPoints(points, pixelsPerInch()));
}

int Control::pixelsPerInch() const
{
    return screenPixelsPerInch(m_self);
}

void Control::beginChange()
{
    if (m_change.enter())
        changeBegun();
}

void Control::endChange()
{
    if (!m_change.leave())
        return;
    if (m_fontPending) {
        m_fontPending = false;
        m_self.setFont(qtFont(m_font));
    }
    changeEnded();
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
