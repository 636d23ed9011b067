// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/playerroutes.h"

#include "core/player/playerfiles.h"
#include "core/player/playerpage.h"

#include <charconv>
#include <optional>

namespace quintavo::player {

namespace {

// Maps a parsed request to a status and a resource, and writes the response head to go with it.
// route() checks the parse status, host, method and token in that order, and only then lets
// resourceRoute() look at the name. Names are compared with a fixed set and a project is picked by
// row number, so no text from the request becomes a file path. The headers here let scripts load
// only by address from the same origin, while inline styles are allowed.
constexpr std::string_view kSecurityHeaders =
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Referrer-Policy: no-referrer\r\n"
    "Content-Security-Policy: default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; media-src 'self' data: blob:; font-src 'self' data: blob:; "
    "connect-src 'self' data: blob:; object-src 'none'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'\r\n"
    "Connection: close\r\n";

// Compares in time that does not depend on where the texts first differ, so the token
// cannot be found a character at a time by timing the answers.
bool sameSecret(std::string_view given, std::string_view secret)
{
    if (given.size() != secret.size())
        return false;
    unsigned char difference = 0;
    // Differences are gathered over the full length with no early exit; one differing bit anywhere
    // leaves the result nonzero.
    for (std::size_t i = 0; i < secret.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return difference == 0;
}

// A row as written by choiceJson: decimal digits with no leading zero.
std::optional<std::size_t> rowOf(std::string_view digits)
{
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    std::size_t row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // Overflow arrives as an error, and a stop before the last character means something other
    // than a digit, as in "12a".
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return row;
}

Route resourceRoute(std::string_view name, std::size_t projectRows)
{
    if (name.empty())
        return {200, Resource::Page};
    if (name == kPageScriptName)
        return {200, Resource::PageScript};
    if (name == kPlayerScript.back())
        return {200, Resource::PlayerScript};
    if (name == kChoiceName)
        return {200, Resource::Choice};
    // The prefix ends in a slash and the suffix has none, so they cannot overlap and both can be
    // removed. With 4 rows, "proyecto/3.jclic.zip" gives row 3; with 3 rows it falls through to
    // the default Route.
    if (name.starts_with(kProjectFolderName) && name.ends_with(kProjectSuffix)) {
        name.remove_prefix(kProjectFolderName.size());
        name.remove_suffix(kProjectSuffix.size());
        if (const std::optional<std::size_t> row = rowOf(name); row && *row < projectRows)
            return {200, Resource::Project, *row};
    }
    return {};
}

std::string_view reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 421: return "Misdirected Request";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
    }
}

} // namespace

Route route(const ParsedRequest& parsed, const SiteKey& key, std::size_t projectRows)
{
    if (parsed.status == ParseStatus::TooLarge)
        return {431};
    // Covers Incomplete as well as BadRequest, so a request whose head never ended gets 400.
    if (parsed.status != ParseStatus::Complete)
        return {400};
    const HttpRequest& request = parsed.request;
    // An exact match with the port: "localhost" or a missing Host gets 421, even though the
    // request reached this server.
    if (request.host != "127.0.0.1:" + std::to_string(key.port))
        return {421};
    const bool head = request.method == "HEAD";
    if (!head && request.method != "GET")
        return {405};

    std::string_view path = request.target;
    // The query is dropped before matching; without a '?' find() gives npos and the whole target
    // stays.
    path = path.substr(0, path.find('?'));
    Route routed;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        // "/token/quintavo.js" splits into the token and "quintavo.js"; "/token/" leaves an empty
        // name, which is the page. Without the second slash nothing matches, and the page's
        // relative addresses rely on that slash to stay below the token.
        if (slash != std::string_view::npos && sameSecret(path.substr(0, slash), key.token))
            routed = resourceRoute(path.substr(slash + 1), projectRows);
    }
    // Set after routing, because the assignment above replaces the whole Route.
    routed.headOnly = head;
    return routed;
}

std::string responseHead(int status, std::string_view contentType, std::uint64_t length)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reasonPhrase(status)) + "\r\n";
    head.append("Content-Type: ").append(contentType).append("\r\n");
    head.append("Content-Length: ").append(std::to_string(length)).append("\r\n");
    // HTTP requires a 405 answer to list the methods that are allowed.
    if (status == 405)
        head.append("Allow: GET, HEAD\r\n");
    head.append(kSecurityHeaders);
    // The header block already ends its last line, so this adds the blank line that closes the
    // head.
    head.append("\r\n");
    return head;
}

// The nosniff header stops browsers from guessing a type, so a script sent with the wrong one
// would not run.
std::string_view contentType(Resource resource)
{
    switch (resource) {
    case Resource::Page: return "text/html; charset=utf-8";
    case Resource::PageScript:
    case Resource::PlayerScript: return "text/javascript; charset=utf-8";
    case Resource::Choice: return "application/json";
    case Resource::Project: return "application/zip";
    case Resource::None: break;
    }
    return "text/plain; charset=utf-8";
}

} // namespace quintavo::player
