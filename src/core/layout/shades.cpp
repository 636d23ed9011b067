// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/shades.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quintavo::layout {

namespace {

// Changes a colour's brightness by taking it to hue, saturation and value, scaling the value, and
// turning the result back into red, green and blue. Saturation and value share the range 0 to 255,
// so lighter() can take overflow in one straight off the other. The work stays in doubles until
// channel() rounds and clamps.
struct Hsv {
    double hue = 0; // degrees; negative for a grey
    double saturation = 0;
    double value = 0;
};

Hsv toHsv(design::Colour colour)
{
    const double r = colour.red;
    const double g = colour.green;
    const double b = colour.blue;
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
    // Adding 6 before the fmod keeps the hue from going negative when blue exceeds green, as a
    // negative hue means grey: (255, 0, 128) gives about 5.5, or 330 degrees.
    if (high == r)
        hsv.hue = 60 * std::fmod((g - b) / delta + 6, 6);
    else if (high == g)
        hsv.hue = 60 * ((b - r) / delta + 2);
    else
        hsv.hue = 60 * ((r - g) / delta + 4);
    return hsv;
}

std::uint8_t channel(double x)
{
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(x), 0, 255));
}

design::Colour fromHsv(const Hsv& hsv)
{
    const double v = hsv.value;
    if (hsv.hue < 0 || hsv.saturation <= 0)
        return {channel(v), channel(v), channel(v)};
    const double s = hsv.saturation / 255;
    const double sector = hsv.hue / 60;
    const int i = static_cast<int>(sector) % 6;
    // For (212, 208, 200) the hue is 40, so i is 0 and f about 0.67; p then gives 200 and t gives
    // 208.
    const double f = sector - std::floor(sector);
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (i) {
    case 1: return {channel(q), channel(v), channel(p)};
    case 2: return {channel(p), channel(v), channel(t)};
    case 3: return {channel(p), channel(q), channel(v)};
    case 4: return {channel(t), channel(p), channel(v)};
    case 5: return {channel(v), channel(p), channel(q)};
    default: return {channel(v), channel(t), channel(p)};
    }
}

} // namespace

design::Colour lighter(design::Colour colour, int factor)
{
    Hsv hsv = toHsv(colour);
    hsv.value = hsv.value * factor / 100;
    if (hsv.value > 255) {
        // Value 200 at factor 150 becomes 300, so saturation loses 45; once it reaches 0 the
        // colour is white.
        hsv.saturation = std::max(0.0, hsv.saturation - (hsv.value - 255));
        hsv.value = 255;
    }
    return fromHsv(hsv);
}

design::Colour darker(design::Colour colour, int factor)
{
    Hsv hsv = toHsv(colour);
    // The factor is a divisor and must be above 0; 200 halves the value.
    hsv.value = hsv.value * 100 / factor;
    return fromHsv(hsv);
}

} // namespace quintavo::layout
