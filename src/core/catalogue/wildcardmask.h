// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace quintavo {

// A name fits a pattern by the desktop's wildcard rules: "*" stands for any run of
// characters, "?" for any one character, and ASCII letters match whatever their case.
// A character is a UTF-8 sequence, or a single byte where the name is not valid UTF-8.
[[nodiscard]] bool matchesPattern(std::string_view name, std::string_view pattern);

// A mask holds patterns separated by ";"; empty patterns are dropped.
[[nodiscard]] std::vector<std::string_view> splitMask(std::string_view mask);

// A name fits a mask when it fits any of its patterns; `patterns` is a mask already split.
[[nodiscard]] bool matchesAnyPattern(std::string_view name, std::span<const std::string_view> patterns);
[[nodiscard]] bool matchesMask(std::string_view name, std::string_view mask);

} // namespace quintavo
