// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace quintavo {

// The desktop's icon for zip archives, or a drawn 16 x 16 one where the theme has none,
// at least `size` pixels large: Qt never draws an icon larger than its largest image, so
// one that has none that large is given its largest, scaled up.
QIcon zipFileIcon(int size);

} // namespace quintavo
