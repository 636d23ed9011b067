// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widetext.h"

namespace quintavo::platform {

namespace {

// Converts between UTF-8 and Windows's UTF-16 without ever failing. toWide takes characters from
// decodeOne and splits those beyond 16 bits into surrogate pairs; fromWide joins such pairs and
// hands each character to appendUtf8. Malformed UTF-8 becomes the replacement character, while an
// unpaired surrogate passes through both ways unchanged.
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character that starts at `at`, which moves past it. A byte that starts no whole
// sequence stands for U+FFFD on its own, so the bytes after it are read afresh.
char32_t decodeOne(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // 0xC0 and 0xC1 are left out because they could only start a two-byte form of a character
    // below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    }
    // Catches a continuation byte with no lead as well as a sequence cut off by the end of the
    // text, before any byte past it is read.
    if (length == 0 || text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for zero, and values past Unicode's end, such as F4
    // 90 80 80 for 0x110000.
    if (value < smallest || value > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += length;
    return value;
}

void appendUtf8(char32_t value, std::string& out)
{
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (value >> 6)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (value >> 12)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (value >> 18)));
        out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

void fromWide(std::wstring_view text, std::string& out)
{
    // The output is emptied before the text is read, so the text must not be a view of it.
    out.clear();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = static_cast<char16_t>(text[at]);
        if (isHighSurrogate(unit) && at + 1 < text.size()) {
            const char32_t next = static_cast<char16_t>(text[at + 1]);
            if (isLowSurrogate(next)) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
                ++at;
                continue;
            }
        }
        // A lone surrogate takes three bytes, D800 becoming ED A0 80, which decodeOne accepts and
        // toWide turns back into D800.
        appendUtf8(unit, out);
    }
}

void toWide(std::string_view text, std::wstring& out)
{
    out.clear();
    for (std::size_t at = 0; at < text.size();) {
        const char32_t value = decodeOne(text, at);
        if (value >= 0x10000) {
            out.push_back(static_cast<wchar_t>(0xD800 + ((value - 0x10000) >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(value));
        }
    }
}

std::string fromWide(std::wstring_view text)
{
    std::string out;
    fromWide(text, out);
    return out;
}

std::wstring toWide(std::string_view text)
{
    std::wstring out;
    toWide(text, out);
    return out;
}

} // namespace quintavo::platform
