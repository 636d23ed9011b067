// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/httprequest.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quintavo::player {

// What the server answers for, all below "/<token>/".
enum class Resource {
    None,         // the status says why
    Page,         // "/<token>/"
    PageScript,   // "/<token>/quintavo.js"
    PlayerScript, // "/<token>/jclic.min.js", the installed player's file
    Choice,       // "/<token>/eleccion.json"
    Project,      // "/<token>/proyecto/<row>.jclic.zip"
};

struct Route {
    int status = 404;
    Resource resource = Resource::None;
    std::size_t row = 0;   // for Project
    bool headOnly = false; // HEAD: the same head, no body
};

// The server's own address: a page on another address (a name that resolves here, which a
// site of the web can arrange) never reaches it.
struct SiteKey {
    std::string token; // the per-run secret, the first segment of every path
    std::uint16_t port = 0;
};

// The answer to a parsed request, given how many projects have been chosen. In order: a
// malformed head 400 (431 when too large); a Host other than exactly "127.0.0.1:<port>"
// 421; a method other than GET and HEAD 405; then 200 for the names above, each compared
// whole and undecoded (a query is ignored), and 404 for everything else, a wrong or missing
// token and a row not chosen included. No part of the target ever names a file.
[[nodiscard]] Route route(const ParsedRequest& parsed, const SiteKey& key, std::size_t projectRows);

// The head of a response with a body of `length` bytes, closing the connection, with the
// headers every answer carries: no caching, no type sniffing, no referrer, and a content
// policy that lets the page load only from this server (with data: and blob: for the
// media the player unpacks).
[[nodiscard]] std::string responseHead(int status, std::string_view contentType, std::uint64_t length);

// The content type of each resource.
[[nodiscard]] std::string_view contentType(Resource resource);

} // namespace quintavo::player
