// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/playerserver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quintavo::player {

// JClic's HTML5 player in the user's browser, for a launcher that cannot start Java: the
// server starts at the first choice and lasts as long as this object.
class BrowserPlayer {
public:
    // Makes `project` the page's choice. The page's address when the browser is to be
    // opened on it (no page is following the choices); nothing when a page already
    // follows them, or when the server cannot start.
    [[nodiscard]] std::optional<std::string> choose(std::string_view baseFolder, const std::string& project);

    // Whether the server is answering a request now (see PlayerServer).
    [[nodiscard]] bool servingUnderWay() const { return m_server && m_server->servingUnderWay(); }

private:
    std::unique_ptr<PlayerServer> m_server;
};

} // namespace quintavo::player
