// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/choiceboard.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quintavo::player {

// The most connections served at once; one more is closed unanswered. The page needs two
// or three at a time.
inline constexpr int kMaxConnections = 16;

// The small web server the browser's page talks to: on 127.0.0.1 alone, at a port the
// system picks, with a token of 128 random bits as the first segment of every path. It
// answers GET and HEAD only (playerroutes.h), one request a connection, each on a thread
// of its own, and gives a request's head and each piece of an answer at most 10 seconds.
// It serves the page, its script, the player's script from `playerScriptPath`, the
// current choice and the chosen projects, read from where they lie piece by piece. A slow
// or stopped share holds only the thread that reads it.
class PlayerServer {
public:
    // Nothing when the system gives no random token or no listening socket.
    [[nodiscard]] static std::unique_ptr<PlayerServer> start(std::string playerScriptPath);

    // Asks the threads to end, and never waits for them: one may be held by a share that
    // does not answer, and the server ends with the launcher anyway.
    ~PlayerServer();
    PlayerServer(const PlayerServer&) = delete;
    PlayerServer& operator=(const PlayerServer&) = delete;

    // The page's address: "http://127.0.0.1:<port>/<token>/".
    [[nodiscard]] std::string pageAddress() const;

    [[nodiscard]] ChoiceBoard& choices();

    // Whether a connection is being served; one may be held by a share that stopped
    // answering, so a process that must not wait for its threads ends at once.
    [[nodiscard]] bool servingUnderWay() const;

    struct Shared;

private:
    explicit PlayerServer(std::shared_ptr<Shared> shared);
    std::shared_ptr<Shared> m_shared;
};

} // namespace quintavo::player
