// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// An ASCII capital as its small letter; every other byte, UTF-8 included, as it is.
[[nodiscard]] constexpr char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace quintavo
