// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

#include <ostream>

namespace quintavo::layout {

// Readable failure messages in place of GoogleTest's byte dumps.
inline void PrintTo(const Size& size, std::ostream* os)
{
    *os << size.width << "x" << size.height;
}

inline void PrintTo(const Bounds& bounds, std::ostream* os)
{
    *os << "(" << bounds.left << ", " << bounds.top << ", " << bounds.width << ", " << bounds.height << ")";
}

} // namespace quintavo::layout
