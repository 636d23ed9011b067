// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo::platform {

// Windows names are UTF-16 that need not be well formed: a lone surrogate is a valid
// character of a file name. The launcher carries them in WTF-8, UTF-8 that also encodes a
// lone surrogate in three bytes, so every name goes to the system and back unchanged.
//
// Part of the seam on purpose: a Windows front end shows the names the platform layer
// hands over and passes texts to the W functions, and it must turn them into UTF-16 by
// this same rule. Only the Win32 layer implements it; the POSIX layer passes names on as
// bytes and the Qt front end decodes them itself.

// UTF-16 as WTF-8: a surrogate pair becomes one four-byte character, a lone surrogate
// its own three bytes.
[[nodiscard]] std::string fromWide(std::wstring_view text);

// WTF-8 as UTF-16. Bytes that are not WTF-8 (a stray continuation byte, a cut or
// overlong sequence, a value past U+10FFFF) each become U+FFFD.
[[nodiscard]] std::wstring toWide(std::string_view text);

// The same, into `out`, whose room is kept for the next call.
void toWide(std::string_view text, std::wstring& out);
void fromWide(std::wstring_view text, std::string& out);

} // namespace quintavo::platform
