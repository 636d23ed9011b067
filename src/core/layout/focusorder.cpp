// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/focusorder.h"

namespace quintavo::layout {

// Steps through the indexes modulo `count`, treating an index past the end as no focus. Adding
// `count` before subtracting 1 keeps the unsigned value from wrapping: back from 0 of 3 is (0 + 3
// - 1) % 3 = 2.
std::optional<std::size_t> nextFocusStop(std::size_t count, std::optional<std::size_t> current, FocusStep step)
{
    if (count == 0)
        return std::nullopt;
    const bool forward = step == FocusStep::Forward;
    if (!current || *current >= count)
        return forward ? 0 : count - 1;
    return (forward ? *current + 1 : *current + count - 1) % count;
}

} // namespace quintavo::layout
