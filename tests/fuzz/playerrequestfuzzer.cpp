// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a local program sends to the player's server goes through the request parser and
// the routes. Checked against the promises the server relies on: a request read whole is
// well-formed (its method a token, its target visible ASCII, no NUL); what is read from a
// longer stream is what was read from its head alone; a head over the limit is never
// accepted; only a request that names the token and a known resource is answered 200, and
// a project only by a row that was chosen; every answer's head carries the security headers.
// The input also goes to the text escapes that the page and its choice are made of.
#include "core/player/httprequest.h"
#include "core/player/playerroutes.h"
#include "core/player/textescape.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace quintavo::player;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

const SiteKey kKey{"0123456789abcdef0123456789abcdef", 8123};

void checkRoute(const ParsedRequest& parsed)
{
    const Route routed = route(parsed, kKey, 3);
    if (routed.status != 200) {
        check(routed.resource == Resource::None);
        return;
    }
    const HttpRequest& request = parsed.request;
    check(request.host == "127.0.0.1:8123");
    check(request.method == "GET" || request.method == "HEAD");
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    check(path.starts_with("/" + kKey.token + "/"));
    check(path.find("..") == std::string_view::npos);
    check(path.find('%') == std::string_view::npos);
    if (routed.resource == Resource::Project)
        check(routed.row < 3);
    const std::string head = responseHead(routed.status, contentType(routed.resource), 1);
    check(head.find("\r\nContent-Security-Policy: ") != std::string::npos);
    check(head.ends_with("\r\n\r\n"));
}

bool isValidUtf8(std::string_view text)
{
    return validUtf8(text) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const ParsedRequest parsed = parseRequest(received);
    if (parsed.status == ParseStatus::Complete) {
        const std::size_t headEnd = received.find("\r\n\r\n") + 4;
        check(headEnd <= kMaxRequestHead);
        check(received.substr(0, headEnd).find('\0') == std::string_view::npos);
        const ParsedRequest headAlone = parseRequest(received.substr(0, headEnd));
        check(headAlone.status == ParseStatus::Complete);
        check(headAlone.request.method == parsed.request.method);
        check(headAlone.request.target == parsed.request.target);
        check(headAlone.request.host == parsed.request.host);
        for (const char c : parsed.request.target)
            check(c > ' ' && c < '\x7f');
        // Cut anywhere before its end, the head is not yet a request.
        const ParsedRequest cut = parseRequest(received.substr(0, headEnd - 1));
        check(cut.status == ParseStatus::Incomplete || cut.status == ParseStatus::BadRequest);
    }
    if (parsed.status == ParseStatus::Incomplete)
        check(received.size() < kMaxRequestHead);
    checkRoute(parsed);

    const std::string valid = validUtf8(received);
    check(isValidUtf8(valid));
    const std::string html = htmlText(valid);
    check(html.find_first_of("<>\"'") == std::string::npos);
    const std::string json = jsonString(valid);
    check(json.front() == '"' && json.back() == '"' && json.find('<') == std::string::npos);
    return 0;
}
