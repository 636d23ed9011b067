// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quintavo {

// Our windows lay themselves out in the screen's own pixels, at the screen's resolution,
// so Qt's device-pixel scaling is off. A scale factor the user asked Qt for
// (QT_SCALE_FACTOR) then stands for a screen of that many times the resolution: the
// application takes it from the environment before Qt starts and keeps it as this
// property of the application object.
inline constexpr char kScreenScaleProperty[] = "quintavoScreenScale";

// The pixels per inch the layout rules take `widget`'s screen to have.
int screenPixelsPerInch(const QWidget& widget);

} // namespace quintavo
