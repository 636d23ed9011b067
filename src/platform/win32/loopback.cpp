// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loopback.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <utility>

namespace quintavo::platform {

namespace {

// Winsock counts its users: each socket of ours keeps it started, so a connection still
// answering after the listener has gone keeps working.
class WinsockUse {
public:
    WinsockUse()
    {
        WSADATA data{};
        m_started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockUse()
    {
        if (m_started)
            WSACleanup();
    }
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;

    bool started() const { return m_started; }

private:
    bool m_started = false;
};

class Socket {
public:
    explicit Socket(SOCKET socket)
        : m_socket(socket)
    {
    }
    ~Socket()
    {
        if (m_socket != INVALID_SOCKET)
            closesocket(m_socket);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    SOCKET get() const { return m_socket; }

private:
    SOCKET m_socket;
};

bool ready(SOCKET socket, short events, std::chrono::milliseconds wait)
{
    WSAPOLLFD watched{socket, events, 0};
    const int result = WSAPoll(&watched, 1, static_cast<INT>(std::max<long long>(wait.count(), 0)));
    return result > 0;
}

// A TCP socket that the programs the launcher starts do not inherit. Windows 7 without
// its 2010 update knows no WSA_FLAG_NO_HANDLE_INHERIT; there the handle is marked after.
SOCKET uninheritedSocket()
{
    const SOCKET made = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (made != INVALID_SOCKET)
        return made;
    const SOCKET plain = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, 0);
    if (plain != INVALID_SOCKET)
        SetHandleInformation(reinterpret_cast<HANDLE>(plain), HANDLE_FLAG_INHERIT, 0);
    return plain;
}

} // namespace

struct LoopbackConnection::Handle {
    WinsockUse winsock; // first in, last out: the socket closes before Winsock is let go
    Socket socket;

    explicit Handle(SOCKET accepted)
        : socket(accepted)
    {
    }
};

struct LoopbackListener::Handle {
    WinsockUse winsock;
    Socket socket{uninheritedSocket()}; // made once Winsock has started
    std::uint16_t port = 0;
};

LoopbackConnection::LoopbackConnection(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}
LoopbackConnection::LoopbackConnection(LoopbackConnection&&) noexcept = default;
LoopbackConnection& LoopbackConnection::operator=(LoopbackConnection&&) noexcept = default;
LoopbackConnection::~LoopbackConnection() = default;

std::optional<std::size_t> LoopbackConnection::receive(std::span<char> buffer, std::chrono::milliseconds wait)
{
    const SOCKET socket = m_handle->socket.get();
    if (!ready(socket, POLLRDNORM, wait))
        return std::nullopt;
    const int got = recv(socket, buffer.data(), static_cast<int>(std::min<std::size_t>(buffer.size(), 1 << 20)), 0);
    if (got <= 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

bool LoopbackConnection::send(std::string_view bytes, std::chrono::milliseconds wait)
{
    const SOCKET socket = m_handle->socket.get();
    while (!bytes.empty()) {
        if (!ready(socket, POLLWRNORM, wait))
            return false;
        const int sent
            = ::send(socket, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)), 0);
        if (sent == SOCKET_ERROR) {
            if (WSAGetLastError() == WSAEWOULDBLOCK)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

LoopbackListener::LoopbackListener(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}
LoopbackListener::LoopbackListener(LoopbackListener&&) noexcept = default;
LoopbackListener& LoopbackListener::operator=(LoopbackListener&&) noexcept = default;
LoopbackListener::~LoopbackListener() = default;

std::uint16_t LoopbackListener::port() const
{
    return m_handle->port;
}

std::optional<LoopbackConnection> LoopbackListener::accept(std::chrono::milliseconds wait)
{
    const SOCKET socket = m_handle->socket.get();
    if (!ready(socket, POLLRDNORM, wait))
        return std::nullopt;
    auto connection = std::make_unique<LoopbackConnection::Handle>(::accept(socket, nullptr, nullptr));
    if (connection->socket.get() == INVALID_SOCKET)
        return std::nullopt;
    // An accepted socket takes the listener's non-blocking mode; the sends and receives
    // wait through WSAPoll, so blocking is never needed.
    return LoopbackConnection(std::move(connection));
}

std::optional<LoopbackListener> listenOnLoopback()
{
    auto handle = std::make_unique<LoopbackListener::Handle>();
    const SOCKET socket = handle->socket.get();
    if (!handle->winsock.started() || socket == INVALID_SOCKET)
        return std::nullopt;
    // Exclusive, so no other program can bind the same address and port to take the
    // connections.
    BOOL exclusive = TRUE;
    u_long nonBlocking = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof exclusive)
            != 0
        || ioctlsocket(socket, FIONBIO, &nonBlocking) != 0
        || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || listen(socket, SOMAXCONN) != 0
        || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::nullopt;
    handle->port = ntohs(address.sin_port);
    return LoopbackListener(std::move(handle));
}

} // namespace quintavo::platform
