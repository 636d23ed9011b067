// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

namespace quintavo::layout {

// A panel's client area less 1 pixel on each side for every bevel it draws: where its
// children dock and its caption is centred. Never less than empty.
[[nodiscard]] Bounds insideBevels(Size client, design::Bevel outer, design::Bevel inner);

} // namespace quintavo::layout
