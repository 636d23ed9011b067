// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

#include <QRect>
#include <QSize>

namespace quintavo {

// Qt's rectangles and sizes as the layout arithmetic's plain ones, and back.

inline layout::Size toSize(QSize size)
{
    return {size.width(), size.height()};
}

inline layout::Bounds toBounds(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

inline QRect toRect(const layout::Bounds& bounds)
{
    return QRect(bounds.left, bounds.top, bounds.width, bounds.height);
}

} // namespace quintavo
