// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/textescape.h"

#include <array>
#include <cstdint>

namespace quintavo::player {

namespace {

// Makes text fit to stand in a page or in JSON. validUtf8() walks its input one sequence at a time
// and puts these three bytes in place of each byte that sequenceLength() rejects. htmlText() and
// jsonString() expect valid text and escape it byte by byte, which cannot split a character: every
// byte of a multi-byte sequence is 0x80 or higher, so none equals an ASCII character they look
// for.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of `text` (RFC 3629's
// table), or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto inRange = [&](std::size_t i, std::uint8_t low, std::uint8_t high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    // `text` must not be empty; validUtf8() tests that before each call.
    const std::uint8_t first = byte(0);
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (first >= 0xC2 && first <= 0xDF)
        return inRange(1, 0x80, 0xBF) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        // After 0xE0 a lower second byte would be overlong; after 0xED a higher one would be a
        // surrogate.
        const std::uint8_t low = first == 0xE0 ? 0xA0 : 0x80;
        const std::uint8_t high = first == 0xED ? 0x9F : 0xBF;
        return inRange(1, low, high) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const std::uint8_t low = first == 0xF0 ? 0x90 : 0x80;
        const std::uint8_t high = first == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, low, high) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

} // namespace

std::string validUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0) {
            valid.append(kReplacement);
            // Only one byte is skipped, so a good character right after a broken start survives:
            // C3 41 gives U+FFFD and "A".
            text.remove_prefix(1);
        } else {
            valid.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return valid;
}

std::string htmlText(std::string_view utf8)
{
    std::string escaped;
    for (const char c : utf8) {
        switch (c) {
        case '&': escaped.append("&amp;"); break;
        case '<': escaped.append("&lt;"); break;
        case '>': escaped.append("&gt;"); break;
        case '"': escaped.append("&quot;"); break;
        case '\'': escaped.append("&#39;"); break;
        default: escaped.push_back(c);
        }
    }
    return escaped;
}

std::string jsonString(std::string_view utf8)
{
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string escaped = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (c == '"' || c == '\\') {
            escaped.push_back('\\');
            escaped.push_back(c);
        } else if (byte < 0x20 || c == '<') {
            escaped.append("\\u00");
            escaped.push_back(kHex[byte >> 4]);
            escaped.push_back(kHex[byte & 0xF]);
        } else {
            escaped.push_back(c);
        }
    }
    escaped.push_back('"');
    return escaped;
}

} // namespace quintavo::player
