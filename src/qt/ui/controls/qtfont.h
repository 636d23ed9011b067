// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quintavo {

struct FontSpec;

// The Qt font for a stored font: a character height is Qt's pixel size; for a cell
// height, the largest pixel size whose ascent plus descent fits it.
QFont qtFont(const FontSpec& spec);

// Ascent plus descent, the height a line of the font takes.
int cellHeight(const QFont& font);

} // namespace quintavo
