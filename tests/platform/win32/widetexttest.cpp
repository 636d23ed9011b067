// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widetext.h"

#include <gtest/gtest.h>

#include <cctype>

namespace quintavo::platform {
namespace {

struct RoundTrip {
    const char* what;
    std::string wtf8;
    std::wstring utf16;
};

// Names as Windows holds them, and the same names as the launcher carries them.
const RoundTrip kRoundTrips[] = {
    {"empty", "", L""},
    {"plain", "jclic", L"jclic"},
    {"blanks", "Mis proyectos", L"Mis proyectos"},
    {"accents", "Ni\xC3\xB1os \xC3\x81rbol", L"Ni\u00F1os \u00C1rbol"},
    {"greek", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", L"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1"},
    {"cjk", "\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
    {"highest BMP", "\xEF\xBF\xBF", L"\uFFFF"},
    {"emoji", "\xF0\x9F\x98\x80.zip", L"\xD83D\xDE00.zip"},
    {"highest", "\xF4\x8F\xBF\xBF", L"\xDBFF\xDFFF"},
    {"lone high surrogate", "a\xED\xA0\xBD" "b", L"a\xD83D" L"b"},
    {"lone low surrogate", "\xED\xB8\x80", L"\xDE00"},
    {"high at the end", "x\xED\xA0\x80", L"x\xD800"},
    {"low before high", "\xED\xB0\x80\xED\xA0\x80", L"\xDC00\xD800"},
    {"two highs", "\xED\xA0\x80\xF0\x9F\x98\x80", L"\xD800\xD83D\xDE00"},
};

void PrintTo(const RoundTrip& row, std::ostream* out)
{
    *out << row.what;
}

class WideTextRoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(WideTextRoundTripTest, KeepsEveryNameWholeBothWays)
{
    EXPECT_EQ(fromWide(GetParam().utf16), GetParam().wtf8);
    EXPECT_EQ(toWide(GetParam().wtf8), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(Names, WideTextRoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

struct Broken {
    const char* bytes;
    std::wstring utf16;
};

// Bytes that are not WTF-8: each byte that starts no whole character reads as U+FFFD,
// and what follows it is read afresh.
const Broken kBroken[] = {
    {"\x80", L"\uFFFD"},
    {"a\xBF" "b", L"a\uFFFD" L"b"},
    {"\xC3", L"\uFFFD"},                                 // cut after the lead
    {"\xE6\x97", L"\uFFFD\uFFFD"},                       // cut in the middle
    {"\xC3(", L"\uFFFD("},                               // lead without its continuation
    {"\xC0\xAF", L"\uFFFD\uFFFD"},                       // overlong "/"
    {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},             // overlong "/" in three bytes
    {"\xF0\x82\x82\xAC", L"\uFFFD\uFFFD\uFFFD\uFFFD"},   // overlong euro sign
    {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},   // past U+10FFFF
    {"\xF5\x80\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},   // a lead no character has
    {"\xFF" "z", L"\uFFFDz"},
};

TEST(WideTextTest, ReadsEachBrokenByteAsAReplacementCharacter)
{
    for (const Broken& row : kBroken)
        EXPECT_EQ(toWide(row.bytes), row.utf16) << testing::PrintToString(std::string(row.bytes));
}

TEST(WideTextTest, KeepsTheRoomOfItsOutputBetweenCalls)
{
    std::wstring wide;
    toWide("una carpeta con un nombre largo", wide);
    toWide("ab", wide);
    EXPECT_EQ(wide, L"ab");
    std::string narrow;
    fromWide(L"una carpeta con un nombre largo", narrow);
    fromWide(L"\u00F1", narrow);
    EXPECT_EQ(narrow, "\xC3\xB1");
}

} // namespace
} // namespace quintavo::platform
