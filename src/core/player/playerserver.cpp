// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/playerserver.h"

#include "core/player/httprequest.h"
#include "core/player/playerpage.h"
#include "core/player/playerroutes.h"
#include "platform/filereader.h"
#include "platform/loopback.h"
#include "platform/randomsource.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <system_error>
#include <utility>

namespace quintavo::player {

namespace {

using namespace std::chrono_literals;

// How long a connection may take to send its request's head, and to take each piece of
// the answer.
constexpr std::chrono::milliseconds kConnectionPatience = 10s;
// How often the listening thread looks whether the server is to end.
constexpr std::chrono::milliseconds kStopCheck = 250ms;
// The buffer size of sendFile(): a file of 100000 bytes goes out as 65536 and then 34464 when each
// read fills the buffer.
constexpr std::size_t kPiece = 64 * 1024;

// Two digits for each of 16 random bytes, so 32 characters. An empty result means the system gave
// no random bytes, and start() then gives up.
std::string hexToken()
{
    std::array<std::byte, 16> bits{};
    if (!platform::fillRandom(bits))
        return {};
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string token;
    for (const std::byte b : bits) {
        // The high half comes first: 0xA7 becomes "a7".
        token.push_back(kHex[std::to_integer<unsigned>(b) >> 4]);
        token.push_back(kHex[std::to_integer<unsigned>(b) & 0xF]);
    }
    return token;
}

} // namespace

// Held jointly by the PlayerServer, the listening thread and each connection's thread. The threads
// are detached, so this shared ownership is what keeps the listener, key and board alive for a
// thread that outlasts the server object.
struct PlayerServer::Shared {
    platform::LoopbackListener listener;
    SiteKey key;
    std::string playerScriptPath;
    ChoiceBoard board;
    std::atomic<bool> stopping{false};
    std::atomic<int> connections{0};

    // Members are initialised in the order they are declared, so `listener` must stay above `key`:
    // the port is read from the member, after the parameter has been moved into it.
    Shared(platform::LoopbackListener listening, std::string token, std::string scriptPath)
        : listener(std::move(listening))
        , key{std::move(token), listener.port()}
        , playerScriptPath(std::move(scriptPath))
    {
    }
};

namespace {

using Shared = PlayerServer::Shared;

// Sends the head and, unless `headOnly`, the body; false once the peer stops taking it.
bool sendText(platform::LoopbackConnection& connection, int status, Resource resource, const std::string& body,
              bool headOnly)
{
    // The length is that of the full body even for HEAD, which announces what GET would send.
    const std::string head = responseHead(status, contentType(resource), body.size());
    return connection.send(head, kConnectionPatience) && (headOnly || connection.send(body, kConnectionPatience));
}

// Sends a file without holding it whole. The size taken at opening is promised in the head, and
// the loop counts down from it.
void sendFile(platform::LoopbackConnection& connection, const Route& routed, const std::string& path)
{
    std::optional<platform::FileReader> file = platform::openForReading(path);
    if (!file) {
        sendText(connection, 404, Resource::None, "Not Found", routed.headOnly);
        return;
    }
    if (!connection.send(responseHead(200, contentType(routed.resource), file->size()), kConnectionPatience)
        || routed.headOnly)
        return;
    std::string piece(kPiece, '\0');
    std::uint64_t left = file->size();
    while (left > 0) {
        const std::optional<std::size_t> got = file->read(piece);
        // A file cut short or unreadable midway: the connection closes early, and the
        // browser, short of the promised length, takes it as failed.
        if (!got || *got == 0)
            return;
        // A file that grew since it was opened may yield more than was promised; the surplus is
        // cut off here.
        const std::size_t sent = static_cast<std::size_t>(std::min<std::uint64_t>(*got, left));
        if (!connection.send(std::string_view(piece).substr(0, sent), kConnectionPatience))
            return;
        left -= sent;
    }
}

// Reads one request head, routes it and sends one answer. Returning without sending leaves the
// peer with no answer, as when the head does not arrive in time.
void answer(Shared& shared, platform::LoopbackConnection& connection)
{
    std::string received;
    std::array<char, 2048> buffer{};
    // Set once for the whole head, so a peer sending a byte now and then gains no time: after 7
    // seconds, the next receive may wait only 3.
    const auto deadline = std::chrono::steady_clock::now() + kConnectionPatience;
    ParsedRequest parsed;
    for (;;) {
        // A head may arrive split at any point, so everything received so far is parsed again
        // after each piece.
        parsed = parseRequest(received);
        if (parsed.status != ParseStatus::Incomplete)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms)
            return;
        const std::optional<std::size_t> got = connection.receive(buffer, left);
        if (!got)
            return;
        received.append(buffer.data(), *got);
    }

    const Route routed = route(parsed, shared.key, shared.board.rows());
    if (routed.status != 200) {
        sendText(connection, routed.status, Resource::None, std::to_string(routed.status), routed.headOnly);
        return;
    }
    switch (routed.resource) {
    case Resource::Page: {
        const std::optional<CurrentChoice> choice = shared.board.current();
        sendText(connection, 200, routed.resource, pageHtml(choice ? choice->title : std::string()), routed.headOnly);
        return;
    }
    case Resource::PageScript:
        sendText(connection, 200, routed.resource, std::string(pageScript()), routed.headOnly);
        return;
    case Resource::Choice:
        sendText(connection, 200, routed.resource,
                 choiceJson(shared.board.polled(std::chrono::steady_clock::now())), routed.headOnly);
        return;
    case Resource::PlayerScript:
        sendFile(connection, routed, shared.playerScriptPath);
        return;
    case Resource::Project:
        // The board is asked again after route() counted its rows, so the path is tested before
        // use.
        if (const std::optional<std::string> path = shared.board.projectPath(routed.row))
            sendFile(connection, routed, *path);
        return;
    case Resource::None:
        return;
    }
}

// Takes its own reference to the shared state and owns the connection. The count drops only after
// the answer has ended, however it ended.
void serve(std::shared_ptr<Shared> shared, platform::LoopbackConnection connection)
{
    answer(*shared, connection);
    --shared->connections;
}

// Accepts connections until `stopping` is set. The wait in accept() is limited to kStopCheck, so
// the flag is looked at again even when nobody connects.
void listen(std::shared_ptr<Shared> shared)
{
    while (!shared->stopping) {
        std::optional<platform::LoopbackConnection> connection = shared->listener.accept(kStopCheck);
        if (!connection || shared->stopping)
            continue;
        if (shared->connections >= kMaxConnections)
            continue;
        // Counted before the thread exists, so serve() cannot subtract first. Only this thread
        // adds, so no other can slip in between the limit's test and this line.
        ++shared->connections;
        try {
            std::thread(serve, shared, std::move(*connection)).detach();
        } catch (const std::system_error&) {
            // No thread was made, so serve() will not take this one off the count.
            --shared->connections;
        }
    }
}

} // namespace

// The token and the listening socket must both exist before the thread starts, since it uses them
// at once. A failure at any step leaves no server.
std::unique_ptr<PlayerServer> PlayerServer::start(std::string playerScriptPath)
{
    std::string token = hexToken();
    if (token.empty())
        return nullptr;
    std::optional<platform::LoopbackListener> listener = platform::listenOnLoopback();
    if (!listener)
        return nullptr;
    auto shared = std::make_shared<Shared>(std::move(*listener), std::move(token), std::move(playerScriptPath));
    try {
        std::thread(listen, shared).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<PlayerServer>(new PlayerServer(std::move(shared)));
}

PlayerServer::PlayerServer(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
{
}

PlayerServer::~PlayerServer()
{
    // Only sets the flag; the listening thread sees it at its next check, and the shared state
    // goes with its last holder.
    m_shared->stopping = true;
}

std::string PlayerServer::pageAddress() const
{
    return "http://127.0.0.1:" + std::to_string(m_shared->key.port) + "/" + m_shared->key.token + "/";
}

bool PlayerServer::servingUnderWay() const
{
    // True only of this moment: the threads change the count at any time.
    return m_shared->connections > 0;
}

// The board lives in the shared state, so the reference must not be kept beyond the server.
// Connection threads use the same board meanwhile.
ChoiceBoard& PlayerServer::choices()
{
    return m_shared->board;
}

} // namespace quintavo::player
