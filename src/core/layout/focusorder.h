// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

namespace quintavo::layout {

enum class FocusStep { Forward, Backward };

// Among `count` controls that take the focus in turn, the one after (or before) the
// `current` one, wrapping around; the first (or the last) when none of them has the focus;
// none when there are none.
[[nodiscard]] std::optional<std::size_t> nextFocusStop(std::size_t count, std::optional<std::size_t> current, FocusStep step);

} // namespace quintavo::layout
