// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtfont.h"

#include "control.h"

#include <QFontMetrics>

#include <algorithm>

namespace quintavo {

namespace {

QFont withPixelSize(const FontSpec& spec, int pixelSize)
{
    QFont font(spec.family);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(spec.bold);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

} // namespace

QFont qtFont(const FontSpec& spec)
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

int cellHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

} // namespace quintavo
