// SPDX-License-Identifier: GPL-3.0-or-later
#include "screendpi.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace quintavo {

// Multiplies the widget's vertical logical DPI by the scale kept on the application object,
// rounding to the nearest whole number: 96 with a scale of 1.5 gives 144.
int screenPixelsPerInch(const QWidget& widget)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const QVariant scale = application != nullptr ? application->property(kScreenScaleProperty) : QVariant();
    // Without an application object or the property the factor is 1.0, which leaves the DPI as Qt
    // reports it.
    const double factor = scale.isValid() ? scale.toDouble() : 1.0;
    return static_cast<int>(std::lround(widget.logicalDpiY() * factor));
}

} // namespace quintavo
