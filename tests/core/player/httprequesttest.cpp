// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/httprequest.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintavo::player;

namespace {

// Hands raw request text to parseRequest and checks the status it reports and, for a complete
// head, the method, target and host it read. A table covers accepted, unfinished and malformed
// heads, while two further tests build their text in code to reach the limits on a head's size and
// on its number of headers. Each call receives the whole text from its first byte, so no case
// depends on another.
struct ParseCase {
    const char* what;
    // A std::string rather than a C string, so that a row can hold a NUL byte: such rows pass an
    // explicit length, without which the text would end at the NUL and the case would test
    // something else.
    std::string received;
    ParseStatus status;
    // Rows that expect no complete head leave these three fields out. In a Complete row an omitted
    // host is still compared, so it means that the parsed host must be empty.
    const char* method = "";
    const char* target = "";
    const char* host = "";
};

// Written from RFC 9112's grammar of a request's head.
const ParseCase kParseCases[] = {
    {"a browser's request", "GET /abc/ HTTP/1.1\r\nHost: 127.0.0.1:8000\r\nAccept: */*\r\n\r\n",
     ParseStatus::Complete, "GET", "/abc/", "127.0.0.1:8000"},
    {"HTTP/1.0 with no Host", "HEAD / HTTP/1.0\r\n\r\n", ParseStatus::Complete, "HEAD", "/", ""},
    {"header names ignore case, values lose their blanks", "GET / HTTP/1.1\r\nhOsT:\t 127.0.0.1:1 \t\r\n\r\n",
     ParseStatus::Complete, "GET", "/", "127.0.0.1:1"},
    {"the target as sent, undecoded", "GET /a/%2e%2e/b?x=1 HTTP/1.1\r\nHost: h\r\n\r\n", ParseStatus::Complete,
     "GET", "/a/%2e%2e/b?x=1", "h"},
    {"any method token", "PROPFIND / HTTP/1.1\r\n\r\n", ParseStatus::Complete, "PROPFIND", "/"},
    {"Content-Length 0", "GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", ParseStatus::Complete, "GET", "/"},
    {"bytes after the head are left alone", "GET / HTTP/1.1\r\n\r\nrest", ParseStatus::Complete, "GET", "/"},

    {"nothing yet", "", ParseStatus::Incomplete},
    {"half a line", "GET / HT", ParseStatus::Incomplete},
    {"no blank line yet", "GET / HTTP/1.1\r\nHost: h\r\n", ParseStatus::Incomplete},

    {"bare LF line ends", "GET / HTTP/1.1\nHost: h\n\r\n\r\n", ParseStatus::BadRequest},
    {"lone CR inside a line", "GET /\r/ HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"no version", "GET /\r\n\r\n", ParseStatus::BadRequest},
    {"HTTP/2.0", "GET / HTTP/2.0\r\n\r\n", ParseStatus::BadRequest},
    {"version in lower case", "GET / http/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"two blanks", "GET  / HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"blank in the target", "GET /a b HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"a control in the target", "GET /a\x01 HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"a byte above ASCII in the target", "GET /\xC3\xB1 HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"a method that is no token", "G(T / HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"a method too long", "GETGETGETGETGETGET / HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"empty line before the request", "\r\nGET / HTTP/1.1\r\n\r\n", ParseStatus::BadRequest},
    {"a header with no colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", ParseStatus::BadRequest},
    {"a blank before the colon", "GET / HTTP/1.1\r\nHost : h\r\n\r\n", ParseStatus::BadRequest},
    {"a folded header", "GET / HTTP/1.1\r\nHost: h\r\n x\r\n\r\n", ParseStatus::BadRequest},
    {"two Hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: a\r\n\r\n", ParseStatus::BadRequest},
    {"a body's length", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", ParseStatus::BadRequest},
    {"a chunked body", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", ParseStatus::BadRequest},
    {"a NUL", std::string("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 27), ParseStatus::BadRequest},
    {"a NUL before the head ends", std::string("GET /\0", 6), ParseStatus::BadRequest},
    {"a control in a value", "GET / HTTP/1.1\r\nX: a\x7f\r\n\r\n", ParseStatus::BadRequest},
};

TEST(HttpRequestTest, ParsesTheHeadsOfRequests)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.what);
        const ParsedRequest parsed = parseRequest(c.received);
        EXPECT_EQ(parsed.status, c.status);
        // The request's fields are compared just for complete heads; after any other status these
        // tests promise nothing about what they hold.
        if (c.status == ParseStatus::Complete) {
            EXPECT_EQ(parsed.request.method, c.method);
            EXPECT_EQ(parsed.request.target, c.target);
            EXPECT_EQ(parsed.request.host, c.host);
        }
    }
}

TEST(HttpRequestTest, AHeadLongerThanTheLimitIsTooLarge)
{
    // The line takes 16 bytes and the end 2. The 5 subtracted below is the "X: " and line end
    // around the filler, so the filler is the limit less 23. The sizes are unsigned, so the limit
    // must be at least 23 for this to work.
    const std::string line = "GET / HTTP/1.1\r\n";
    const std::string end = "\r\n";
    // Exactly at the limit, blank line included: read.
    std::string atLimit = line + "X: " + std::string(kMaxRequestHead - line.size() - end.size() - 5, 'a') + "\r\n" + end;
    // Checks the sum above first: with a head of another length the boundary checks below would
    // prove nothing.
    ASSERT_EQ(atLimit.size(), kMaxRequestHead);
    EXPECT_EQ(parseRequest(atLimit).status, ParseStatus::Complete);
    // One byte more: refused, whether or not its end has come.
    std::string over = line + "X: " + std::string(kMaxRequestHead - line.size() - end.size() - 4, 'a') + "\r\n" + end;
    EXPECT_EQ(parseRequest(over).status, ParseStatus::TooLarge);
    // With the limit used up and no blank line seen, no further byte could make this head fit, so
    // it is refused instead of being waited for.
    EXPECT_EQ(parseRequest(std::string(kMaxRequestHead, 'a')).status, ParseStatus::TooLarge);
    // One byte below the limit the parser still waits for more, although this text has no line end
    // yet.
    EXPECT_EQ(parseRequest(std::string(kMaxRequestHead - 1, 'a')).status, ParseStatus::Incomplete);
}

TEST(HttpRequestTest, TooManyHeadersAreRefused)
{
    // The head comes to 16 + 101 * 6 + 2 = 624 bytes. Expecting BadRequest and not TooLarge ties
    // the refusal to the number of headers, not to their size.
    std::string many = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < 101; ++i)
        many += "X: 1\r\n";
    EXPECT_EQ(parseRequest(many + "\r\n").status, ParseStatus::BadRequest);
}

} // namespace
