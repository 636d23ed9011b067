// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quintavo::player {

// The most a request's head (its line and headers, up to the blank line) may take; the
// pages the player serves are asked for with far less.
inline constexpr std::size_t kMaxRequestHead = 8192;

struct HttpRequest {
    std::string method;
    std::string target; // as sent: never decoded, never turned into a path
    std::string host;   // empty when the request named none
};

enum class ParseStatus {
    Incomplete, // the head has not ended yet: read on
    Complete,
    BadRequest, // not a request this server reads, or one that carries a body
    TooLarge,   // no end of the head within kMaxRequestHead bytes
};

struct ParsedRequest {
    ParseStatus status = ParseStatus::Incomplete;
    HttpRequest request; // filled when Complete
};

// Reads the head of one HTTP/1.0 or HTTP/1.1 request from what has arrived so far. Lines
// end with CR LF; the method is a token, the target visible ASCII, the version exact; a
// header is a token, a colon and a value of visible characters, blanks and tabs. A
// folded line, a second Host, a body (a Content-Length other than 0, any
// Transfer-Encoding) and a NUL anywhere make it a bad request.
[[nodiscard]] ParsedRequest parseRequest(std::string_view received);

} // namespace quintavo::player
