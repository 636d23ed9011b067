// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// The task bar's text and every error report's caption.
inline constexpr char kApplicationTitle[] = "Quintavo 1.0";

} // namespace quintavo
