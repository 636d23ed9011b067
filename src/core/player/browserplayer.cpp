// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/browserplayer.h"

#include "core/catalogue/installlayout.h"
#include "core/player/playerfiles.h"

#include <chrono>

namespace quintavo::player {

// Starts the server on the first choice, using that call's base folder, and hands it each choice.
// A failed start leaves the pointer null, so the next choice tries again.
std::optional<std::string> BrowserPlayer::choose(std::string_view baseFolder, const std::string& project)
{
    if (!m_server)
        m_server = PlayerServer::start(installPath(baseFolder, kPlayerScript));
    if (!m_server)
        return std::nullopt;
    if (!m_server->choices().choose(project, std::chrono::steady_clock::now()))
        return std::nullopt;
    return m_server->pageAddress();
}

} // namespace quintavo::player
