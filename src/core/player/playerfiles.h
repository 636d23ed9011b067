// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace quintavo::player {

// JClic's HTML5 player as installed beside the launcher: its one script, which the page
// loads by this file name. Present or not decides whether a choice without Java opens in
// the browser.
inline constexpr std::array<std::string_view, 2> kPlayerScript{"player", "jclic.min.js"};

} // namespace quintavo::player
