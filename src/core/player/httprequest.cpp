// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/httprequest.h"

#include <algorithm>

namespace quintavo::player {

namespace {

// Parses a request head strictly, so that a doubtful request is refused rather than interpreted.
// parseRequest() first finds the blank line that ends the head and checks its size, then cuts the
// head into lines; the first goes to parseRequestLine() and the rest to takeHeader(). Both write
// into the same HttpRequest and stop the parse by returning false. The function keeps no state
// between calls, so a caller with an incomplete head calls again with everything received so far.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxMethod = 16;
constexpr std::size_t kMaxHeaders = 100;

// RFC 9110's tchar.
bool isTokenCharacter(char c)
{
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || kMarks.find(c) != std::string_view::npos;
}

bool isToken(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, isTokenCharacter);
}

bool isVisible(char c)
{
    return c > ' ' && c < '\x7f';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Header values may also carry bytes above ASCII (obs-text); controls other than the tab
// are refused.
bool isValueCharacter(char c)
{
    // Plain char may be signed, which would make bytes from 0x80 up negative; the comparison needs
    // the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    return isBlank(c) || isVisible(c) || byte >= 0x80;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `name` is lowered, so `lowerName` must already be in lower case.
bool sameName(std::string_view name, std::string_view lowerName)
{
    return name.size() == lowerName.size()
        && std::equal(name.begin(), name.end(), lowerName.begin(), [](char a, char b) { return lower(a) == b; });
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool parseRequestLine(std::string_view line, HttpRequest& request)
{
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos)
        return false;
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos)
        return false;
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Takes everything after the second space, so a further space ends up in the version and fails
    // the exact comparison below.
    const std::string_view version = line.substr(secondSpace + 1);
    if (method.size() > kMaxMethod || !isToken(method))
        return false;
    if (target.empty() || !std::ranges::all_of(target, isVisible))
        return false;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return false;
    request.method = method;
    request.target = target;
    return true;
}

// One header line; false when it is malformed or makes the request one this server
// refuses.
bool takeHeader(std::string_view line, HttpRequest& request, bool& hostSeen)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon)))
        return false;
    const std::string_view name = line.substr(0, colon);
    const std::string_view rawValue = line.substr(colon + 1);
    if (!std::ranges::all_of(rawValue, isValueCharacter))
        return false;
    const std::string_view value = trimBlanks(rawValue);
    if (sameName(name, "host")) {
        // Two Host lines are refused even when they agree, so there is never a question of which
        // one counts.
        if (hostSeen)
            return false;
        hostSeen = true;
        request.host = value;
    } else if (sameName(name, "content-length")) {
        // The text is compared, not the number: "00" is refused as well.
        if (value != "0")
            return false;
    } else if (sameName(name, "transfer-encoding")) {
        return false;
    }
    return true;
}

} // namespace

ParsedRequest parseRequest(std::string_view received)
{
    if (received.find('\0') != std::string_view::npos)
        return {ParseStatus::BadRequest, {}};
    const std::size_t headEnd = received.find("\r\n\r\n");
    // 8191 bytes without a blank line still ask for more; at 8192 the answer is TooLarge, which
    // bounds what a caller has to gather.
    if (headEnd == std::string_view::npos)
        return {received.size() >= kMaxRequestHead ? ParseStatus::TooLarge : ParseStatus::Incomplete, {}};
    // A single read may bring both the excess and the blank line, so a head that did end is
    // measured too. The 4 counts the blank line's own bytes.
    if (headEnd + 4 > kMaxRequestHead)
        return {ParseStatus::TooLarge, {}};

    // The head, each line without its CR LF; a lone CR or LF inside a line is refused.
    std::string_view head = received.substr(0, headEnd + kLineEnd.size());
    // Starts as BadRequest so that each early return below reports it; the request may then be
    // partly filled and must not be used.
    ParsedRequest parsed{ParseStatus::BadRequest, {}};
    bool requestLine = true;
    bool hostSeen = false;
    std::size_t headers = 0;
    while (!head.empty()) {
        // Always found: the head was cut to include the CR LF of its last line, and each pass
        // removes one whole line.
        const std::size_t end = head.find(kLineEnd);
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + kLineEnd.size());
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return parsed;
        if (requestLine) {
            if (!parseRequestLine(line, parsed.request))
                return parsed;
            requestLine = false;
            continue;
        }
        // A folded line (the old form that continues the line before, read differently
        // from one reader to the next) starts with a blank, so its name is no token.
        if (line.empty() || ++headers > kMaxHeaders)
            return parsed;
        if (!takeHeader(line, parsed.request, hostSeen))
            return parsed;
    }
    parsed.status = ParseStatus::Complete;
    return parsed;
}

} // namespace quintavo::player
