// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quintavo {

// What the error report box says when what escaped carries no message of its own.
inline constexpr std::string_view kUnknownError = "Unknown error";

// The system refused to make one of the program's windows.
inline constexpr std::string_view kWindowNotCreated = "Error creating window";

} // namespace quintavo
