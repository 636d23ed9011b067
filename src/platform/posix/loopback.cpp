// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loopback.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace quintavo::platform {

namespace {

// Opens a TCP listener on the loopback address and takes connections whose reads and writes give
// up after a wait. listenOnLoopback() yields a LoopbackListener, whose accept() yields a
// LoopbackConnection for receive() and send(). Both keep their socket in a Handle around a
// Descriptor, which closes it on destruction; release() hands the number on and leaves -1, which
// is not closed. accept(), receive() and send() pass through ready() before their system call, so
// time-outs are decided there. A moved-from listener or connection has no Handle, so these methods
// must not be called on it.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// Waits up to `wait` for `events` on `descriptor`; false on time-out or error.
bool ready(int descriptor, short events, std::chrono::milliseconds wait)
{
    pollfd watched{descriptor, events, 0};
    // Fixed before the loop, so a signal that interrupts poll does not start the wait anew: 300 ms
    // into a wait of 1000, the next round gets 700.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A negative time-out would make poll wait without end, so a deadline already passed
        // becomes 0, a single look.
        const int result = poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        // An error or hang-up counts too, as poll reports those unasked; the socket call that
        // follows then tells what happened.
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

struct LoopbackConnection::Handle {
    explicit Handle(int accepted)
        : socket(accepted)
    {
    }
    Descriptor socket;
};

struct LoopbackListener::Handle {
    Handle(int listening, std::uint16_t bound)
        : socket(listening)
        , port(bound)
    {
    }
    Descriptor socket;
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
    const int socket = m_handle->socket.get();
    if (!ready(socket, POLLIN, wait))
        return std::nullopt;
    ssize_t got = 0;
    do {
        got = recv(socket, buffer.data(), buffer.size(), 0);
    } while (got < 0 && errno == EINTR);
    // Zero means the peer closed its side, or that the buffer was empty; the caller gets the same
    // answer as for a time-out or an error.
    if (got <= 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

bool LoopbackConnection::send(std::string_view bytes, std::chrono::milliseconds wait)
{
    const int socket = m_handle->socket.get();
    while (!bytes.empty()) {
        // Each round gets the full wait again, so it limits a stall, not the whole send. False may
        // come after part of the bytes has gone out.
        if (!ready(socket, POLLOUT, wait))
            return false;
        // MSG_NOSIGNAL: a peer that has gone ends this send, not the launcher.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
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
    const int socket = m_handle->socket.get();
    if (!ready(socket, POLLIN, wait))
        return std::nullopt;
    // Non-blocking, so a connection that went away between poll and accept cannot hold
    // the thread; close-on-exec, so no program the launcher starts inherits it.
    const int accepted = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0)
        return std::nullopt;
    return LoopbackConnection(std::make_unique<LoopbackConnection::Handle>(accepted));
}

std::optional<LoopbackListener> listenOnLoopback()
{
    // accept4 heeds the listening socket's own mode, so SOCK_NONBLOCK here is what keeps accept()
    // from waiting on a vanished connection.
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below writes the choice back into the
    // address, in network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || listen(socket.get(), SOMAXCONN) != 0
        || getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::nullopt;
    auto handle = std::make_unique<LoopbackListener::Handle>(socket.release(), ntohs(address.sin_port));
    return LoopbackListener(std::move(handle));
}

} // namespace quintavo::platform
