// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace quintavo {

// The desktop's icon for zip archives, or a drawn 16 x 16 one where the theme has none.
QIcon zipFileIcon();

} // namespace quintavo
