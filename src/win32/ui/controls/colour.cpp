// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace quintavo::win32 {

namespace {

// Makes a colour lighter or darker by a percentage, by way of hue, saturation and value. toHsv
// splits the colour, lighter and darker scale its value, and fromHsv puts it together again.
// Saturation and value run from 0 to 255, hue from 0 to 360 degrees.
struct Hsv {
    double hue = 0; // degrees; negative for a grey
    double saturation = 0;
    double value = 0;
};

Hsv toHsv(COLORREF colour)
{
    const double r = GetRValue(colour);
    const double g = GetGValue(colour);
    const double b = GetBValue(colour);
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsv hsv;
    hsv.value = high;
    hsv.saturation = high > 0 ? (high - low) * 255 / high : 0;
    if (high == low) {
        hsv.hue = -1;
        return hsv;
    }
    const double delta = high - low;
    if (high == r)
        hsv.hue = 60 * std::fmod((g - b) / delta + 6, 6);
    else if (high == g)
        hsv.hue = 60 * ((b - r) / delta + 2);
    else
        hsv.hue = 60 * ((r - g) / delta + 4);
    return hsv;
}

COLORREF fromHsv(const Hsv& hsv)
{
    const double v = hsv.value;
    if (hsv.hue < 0 || hsv.saturation <= 0) {
        const auto grey = static_cast<BYTE>(std::lround(v));
        return RGB(grey, grey, grey);
    }
    const double s = hsv.saturation / 255;
    const double sector = hsv.hue / 60;
    // The sector is the sixth of the colour circle: hue 210 gives 3.5, so sector 3 and f 0.5.
    const int i = static_cast<int>(sector) % 6;
    const double f = sector - std::floor(sector);
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (i) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
    const auto byte = [](double x) { return static_cast<BYTE>(std::clamp<long>(std::lround(x), 0, 255)); };
    return RGB(byte(r), byte(g), byte(b));
}

} // namespace

// What the value gains beyond 255 is taken off the saturation, so bright colours go on towards
// white. Red 200, 0, 0 at 150 gets value 300, cut to 255, and saturation 210, giving 255, 45, 45.
COLORREF lighter(COLORREF colour, int factor)
{
    Hsv hsv = toHsv(colour);
    hsv.value = hsv.value * factor / 100;
    if (hsv.value > 255) {
        hsv.saturation = std::max(0.0, hsv.saturation - (hsv.value - 255));
        hsv.value = 255;
    }
    return fromHsv(hsv);
}

// Divides by the factor, which must be above 0: at 200, the colour 200, 100, 50 becomes 100, 50,
// 25.
COLORREF darker(COLORREF colour, int factor)
{
    Hsv hsv = toHsv(colour);
    hsv.value = hsv.value * 100 / factor;
    return fromHsv(hsv);
}

} // namespace quintavo::win32
