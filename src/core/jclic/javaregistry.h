// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintavo::jclic {

// Java keeps a user's preferences on Windows as registry values whose names and data are
// written in its own escape code, so that the registry, which ignores letter case in
// names, keeps "JClic" and "jclic" apart: a capital letter A-Z becomes "/A"-"/Z", "/"
// becomes "\" and "\" becomes "//". In data, each UTF-16 unit outside 0x20-0x7E also
// becomes "/u" and four lower-case hex digits.

// The registry name of the preference key `javaName`. Java writes a name holding
// anything outside 0x20-0x7F in another code (base 64 after "/!"), which the keys JClic
// asks for never need: nothing for such a name.
[[nodiscard]] std::optional<std::string> registryName(std::u16string_view javaName);

// The key a registry name stands for; nothing for a name in the base 64 code, whose key
// the launcher never needs to know.
[[nodiscard]] std::optional<std::u16string> javaName(std::string_view registryName);

// The registry data of the preference value `javaValue`.
[[nodiscard]] std::string registryValue(std::u16string_view javaValue);

// The value registry data stands for, read as Java reads it: "/u" with fewer than four
// characters after it ends the value.
[[nodiscard]] std::u16string javaValue(std::string_view registryValue);

} // namespace quintavo::jclic
