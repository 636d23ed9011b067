// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo::player {

// `text` with every byte that does not belong to a well-formed UTF-8 sequence (surrogates
// and overlong forms included) replaced by U+FFFD, so a name in another encoding still
// shows, readably in part.
[[nodiscard]] std::string validUtf8(std::string_view text);

// Valid UTF-8 as the text of an HTML element: & < > " ' as character references.
[[nodiscard]] std::string htmlText(std::string_view utf8);

// Valid UTF-8 as a JSON string, quotes included: " \ and the control characters escaped,
// and < as \u003c, so the text can never end a script element.
[[nodiscard]] std::string jsonString(std::string_view utf8);

} // namespace quintavo::player
