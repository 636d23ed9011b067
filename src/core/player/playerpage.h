// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/choiceboard.h"

#include <optional>
#include <string>
#include <string_view>

namespace quintavo::player {

// The names the page and its script use for what the server serves, below the token.
inline constexpr std::string_view kPageScriptName = "quintavo.js";
inline constexpr std::string_view kChoiceName = "eleccion.json";
inline constexpr std::string_view kProjectFolderName = "proyecto/";
// JClic's player reads a project as a zip only when its address ends so.
inline constexpr std::string_view kProjectSuffix = ".jclic.zip";

// The page: Spanish, the player across the whole window, `title` (UTF-8) as its title.
[[nodiscard]] std::string pageHtml(std::string_view title);

// The page's script: JClic's options before the player's script runs, then, once the
// page has loaded, the choice asked for four times a second and each new one loaded into the
// same player.
[[nodiscard]] std::string_view pageScript();

// What the page asks for four times a second: the choice's number, title and the project's
// address relative to the page; {} before any choice.
[[nodiscard]] std::string choiceJson(const std::optional<CurrentChoice>& choice);

} // namespace quintavo::player
