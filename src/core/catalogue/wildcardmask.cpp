// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/wildcardmask.h"

#include "core/catalogue/asciicase.h"

namespace quintavo {

namespace {

// The length of the character that starts at `at`: a well-formed UTF-8 sequence, or a
// single byte where the name is not valid UTF-8 there.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondLow = 0xA0; // overlong forms
        if (lead == 0xED)
            secondHigh = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLow = 0x90;
        if (lead == 0xF4)
            secondHigh = 0x8F;
    } else {
        return 1;
    }
    if (text.size() - at < length)
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (byte < low || byte > high)
            return 1;
    }
    return length;
}

// "*" then plain text that starts with an ASCII byte, as in "*.zip": the name need only
// end in that text. An ASCII byte never sits inside a UTF-8 sequence, so the tail starts
// on a character boundary, as the general rule requires.
bool isStarThenText(std::string_view pattern)
{
    return pattern.size() >= 2 && pattern[0] == '*' && static_cast<unsigned char>(pattern[1]) < 0x80
        && pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool endsWithFolded(std::string_view name, std::string_view tail)
{
    if (name.size() < tail.size())
        return false;
    const std::size_t start = name.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (foldAscii(name[start + i]) != foldAscii(tail[i]))
            return false;
    }
    return true;
}

} // namespace

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    if (isStarThenText(pattern))
        return endsWithFolded(name, pattern.substr(1));

    // Only the latest "*" is ever resumed: an earlier one could only swallow what the
    // latest one can, so the work stays proportional to name length times pattern length.
    constexpr auto noStar = std::string_view::npos;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t afterStar = noStar;
    std::size_t starEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            n += characterLength(name, n);
            ++p;
        } else if (p < pattern.size() && foldAscii(pattern[p]) == foldAscii(name[n])) {
            ++n;
            ++p;
        } else if (afterStar != noStar) {
            starEnd += characterLength(name, starEnd);
            n = starEnd;
            p = afterStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string_view> splitMask(std::string_view mask)
{
    std::vector<std::string_view> patterns;
    while (!mask.empty()) {
        const auto end = mask.find(';');
        const auto pattern = mask.substr(0, end);
        if (!pattern.empty())
            patterns.push_back(pattern);
        if (end == std::string_view::npos)
            break;
        mask.remove_prefix(end + 1);
    }
    return patterns;
}

bool matchesAnyPattern(std::string_view name, std::span<const std::string_view> patterns)
{
    for (const auto pattern : patterns) {
        if (matchesPattern(name, pattern))
            return true;
    }
    return false;
}

bool matchesMask(std::string_view name, std::string_view mask)
{
    return matchesAnyPattern(name, splitMask(mask));
}

} // namespace quintavo
