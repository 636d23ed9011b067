// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/textescape.h"

#include <gtest/gtest.h>

using namespace quintavo::player;

namespace {

// The cases of the Unicode Standard's table 3-7 (well-formed UTF-8 byte sequences) and
// its section 3.9 on replacing ill-formed subsequences, one U+FFFD per byte refused.
TEST(TextEscapeTest, OnlyWellFormedUtf8IsKept)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"\xC3\xB1", "\xC3\xB1"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"\xC0\xAF", r + r},                         // overlong "/"
        {"\xC1\xBF", r + r},                         // overlong
        {"\xE0\x80\xAF", r + r + r},                 // overlong
        {"\xED\xA0\x80", r + r + r},                 // a surrogate, as WTF-8 carries one
        {"\xF4\x90\x80\x80", r + r + r + r},         // above U+10FFFF
        {"\xF5\x80\x80\x80", r + r + r + r},
        {"\x80", r},                                 // a lone continuation byte
        {"\xC3", r},                                 // cut short at the end
        {"\xE2\x82", r + r},
        {"a\xF1" "b", "a" + r + "b"},                // Latin-1 "ñ"
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(validUtf8(text), valid);
}

TEST(TextEscapeTest, HtmlAndJsonEscapes)
{
    EXPECT_EQ(htmlText("a<b>&\"'c"), "a&lt;b&gt;&amp;&quot;&#39;c");
    EXPECT_EQ(jsonString("a\"b\\c\nd\x01</script>\xC3\xB1"), "\"a\\\"b\\\\c\\u000ad\\u0001\\u003c/script>\xC3\xB1\"");
}

} // namespace
