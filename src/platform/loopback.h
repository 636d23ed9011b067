// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace quintavo::platform {

// One accepted TCP connection from this machine. Every call waits at most the time it is
// given, so a peer that stops reading or writing can hold a thread only that long.
class LoopbackConnection {
public:
    struct Handle;
    explicit LoopbackConnection(std::unique_ptr<Handle> handle);
    LoopbackConnection(LoopbackConnection&&) noexcept;
    LoopbackConnection& operator=(LoopbackConnection&&) noexcept;
    ~LoopbackConnection();

    // What arrived, at most `buffer`'s size, waiting up to `wait` for the first byte;
    // nothing once the peer has closed, on an error, or when nothing came in time.
    [[nodiscard]] std::optional<std::size_t> receive(std::span<char> buffer, std::chrono::milliseconds wait);

    // Sends all of `bytes`; false when the peer has gone or took nothing for `wait`.
    [[nodiscard]] bool send(std::string_view bytes, std::chrono::milliseconds wait);

private:
    std::unique_ptr<Handle> m_handle;
};

// A listening TCP socket on 127.0.0.1 alone, at a port the system picks.
class LoopbackListener {
public:
    struct Handle;
    explicit LoopbackListener(std::unique_ptr<Handle> handle);
    LoopbackListener(LoopbackListener&&) noexcept;
    LoopbackListener& operator=(LoopbackListener&&) noexcept;
    ~LoopbackListener();

    [[nodiscard]] std::uint16_t port() const;

    // The next connection, waiting up to `wait`; nothing when none came in that time.
    [[nodiscard]] std::optional<LoopbackConnection> accept(std::chrono::milliseconds wait);

private:
    std::unique_ptr<Handle> m_handle;
};

// Listens on 127.0.0.1 at a port of the system's choice; nothing when the system refuses.
[[nodiscard]] std::optional<LoopbackListener> listenOnLoopback();

} // namespace quintavo::platform
