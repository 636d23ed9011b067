// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/playerroutes.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintavo::player;

namespace {

// Runs request heads through parseRequest and then route, and checks which status, resource and
// project row come out for a given site key and number of chosen projects. The real parser is
// used, so a head it refuses also shows how route turns a parse failure into a status. A last test
// checks the text that responseHead builds for several statuses. The constants here are shared by
// the whole table, and the expected results depend on them.
constexpr const char* kToken = "00112233445566778899aabbccddeeff";
// The port is repeated in get's default host and in the Host lines written out in the table;
// change them together, or the rows expecting 200 turn into 421.
const SiteKey kKey{kToken, 49152};
// Two projects make rows 0 and 1 valid and row 2 the first one out of range.
constexpr std::size_t kChosenProjects = 2;

struct RouteCase {
    const char* what;
    std::string head; // the request line and headers, before the blank line
    int status;
    // The resource and row are compared for refusals too, so these defaults say that a refused
    // request must name no resource and leave the row at 0.
    Resource resource = Resource::None;
    std::size_t row = 0;
    bool headOnly = false;
};

// The result stops after the Host line without the blank line, so a case can append another
// header, as the one with two Hosts does, or leave the head unfinished.
std::string get(const std::string& target, const std::string& host = "127.0.0.1:49152")
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
}

// Must stay above the table: both are built at startup in the order they are declared, and the
// table's rows read this string.
const std::string kT = std::string("/") + kToken;

// The rows also fix which check wins when several would fail. A malformed head gives 400 first,
// then a wrong or absent Host 421, then a method other than GET or HEAD 405, and last an unknown
// target 404. So PUT to an unknown name is 405, while POST with a foreign Host is 421. Targets are
// matched as sent, so an encoded spelling of a served name is 404. The 20-digit row is 2^64, which
// would pass as row 0 if the number wrapped in 64 bits.
const RouteCase kRouteCases[] = {
    {"the page", get(kT + "/"), 200, Resource::Page},
    {"the page's script", get(kT + "/quintavo.js"), 200, Resource::PageScript},
    {"the player's script", get(kT + "/jclic.min.js"), 200, Resource::PlayerScript},
    {"the choice", get(kT + "/eleccion.json"), 200, Resource::Choice},
    {"a query is ignored", get(kT + "/eleccion.json?t=5"), 200, Resource::Choice},
    {"the first project", get(kT + "/proyecto/0.jclic.zip"), 200, Resource::Project, 0},
    {"the last project", get(kT + "/proyecto/1.jclic.zip"), 200, Resource::Project, 1},
    {"HEAD", "HEAD " + kT + "/ HTTP/1.1\r\nHost: 127.0.0.1:49152\r\n", 200, Resource::Page, 0, true},
    {"HEAD of a project", "HEAD " + kT + "/proyecto/1.jclic.zip HTTP/1.1\r\nHost: 127.0.0.1:49152\r\n", 200,
     Resource::Project, 1, true},

    {"no token", get("/"), 404},
    {"no token, a file's name", get("/jclic.min.js"), 404},
    {"the token without its slash", get(kT), 404},
    {"a wrong token", get("/00112233445566778899aabbccddeefe/"), 404},
    {"the token cut short", get(std::string(kT).substr(0, 32) + "/"), 404},
    {"the token and more", get(kT + "0/"), 404},
    {"the token in capitals", get("/00112233445566778899AABBCCDDEEFF/"), 404},
    {"the token second", get("/x" + kT + "/"), 404},
    {"a row out of range", get(kT + "/proyecto/2.jclic.zip"), 404},
    {"a row far out of range", get(kT + "/proyecto/18446744073709551616.jclic.zip"), 404},
    {"a row with a leading zero", get(kT + "/proyecto/01.jclic.zip"), 404},
    {"a negative row", get(kT + "/proyecto/-1.jclic.zip"), 404},
    {"a row with a sign", get(kT + "/proyecto/+1.jclic.zip"), 404},
    {"no row", get(kT + "/proyecto/.jclic.zip"), 404},
    {"a project's name in place of its row", get(kT + "/proyecto/Animales.jclic.zip"), 404},
    {"dot dot", get(kT + "/../" + kToken + "/jclic.min.js"), 404},
    {"dot dot after the token", get(kT + "/proyecto/../jclic.min.js"), 404},
    {"dot dot, encoded", get(kT + "/%2e%2e/etc/passwd"), 404},
    {"an encoded slash", get(kT + "%2fjclic.min.js"), 404},
    {"an encoded slash in the name", get(kT + "/proyecto%2f0.jclic.zip"), 404},
    {"an encoded name", get(kT + "/%6aclic.min.js"), 404},
    {"a second slash", get(kT + "//jclic.min.js"), 404},
    {"a backslash", get(kT + "\\jclic.min.js"), 404},
    {"an absolute path", get(kT + "/etc/passwd"), 404},
    {"a file of the player's folder not served", get(kT + "/LICENSE.txt"), 404},
    {"an absolute-form target", get("http://127.0.0.1:49152" + kT + "/"), 404},
    {"the asterisk form", get("*"), 404},

    {"POST", "POST " + kT + "/ HTTP/1.1\r\nHost: 127.0.0.1:49152\r\nContent-Length: 0\r\n", 405},
    {"PUT", "PUT " + kT + "/x HTTP/1.1\r\nHost: 127.0.0.1:49152\r\n", 405},
    {"OPTIONS", "OPTIONS * HTTP/1.1\r\nHost: 127.0.0.1:49152\r\n", 405},
    {"get in lower case", "get " + kT + "/ HTTP/1.1\r\nHost: 127.0.0.1:49152\r\n", 405},

    {"a foreign Host", get(kT + "/", "evil.example:49152"), 421},
    {"localhost by name", get(kT + "/", "localhost:49152"), 421},
    {"another port", get(kT + "/", "127.0.0.1:49153"), 421},
    {"no port", get(kT + "/", "127.0.0.1"), 421},
    {"a trailing dot", get(kT + "/", "127.0.0.1.:49152"), 421},
    {"no Host", "GET " + kT + "/ HTTP/1.1\r\n", 421},
    {"a foreign Host before the method is looked at", "POST / HTTP/1.1\r\nHost: evil.example\r\n", 421},

    {"two Hosts", get(kT + "/") + "Host: 127.0.0.1:49152\r\n", 400},
    {"a body", "GET " + kT + "/ HTTP/1.1\r\nHost: 127.0.0.1:49152\r\nContent-Length: 3\r\n", 400},
};

TEST(PlayerRoutesTest, EachRequestToItsStatus)
{
    for (const RouteCase& c : kRouteCases) {
        SCOPED_TRACE(c.what);
        const Route routed = route(parseRequest(c.head + "\r\n"), kKey, kChosenProjects);
        EXPECT_EQ(routed.status, c.status);
        EXPECT_EQ(routed.resource, c.resource);
        EXPECT_EQ(routed.row, c.row);
        // Whether the body is left out is checked just for successful routes; refusals are free to
        // set it either way.
        if (c.status == 200) {
            EXPECT_EQ(routed.headOnly, c.headOnly);
        }
    }
}

TEST(PlayerRoutesTest, AHeadTooLargeOrIncompleteIsRefused)
{
    // The 9000 filler bytes have to exceed kMaxRequestHead, or the answer would be 404 for an
    // unknown name.
    EXPECT_EQ(route(parseRequest(get(kT + "/" + std::string(9000, 'a')) + "\r\n"), kKey, 1).status, 431);
    // Without the closing blank line the parse is Incomplete, which route answers with 400.
    EXPECT_EQ(route(parseRequest(get(kT + "/")), kKey, 1).status, 400);
}

TEST(PlayerRoutesTest, NoProjectIsServedBeforeOneIsChosen)
{
    // With a count of 0 even row 0 is out of range, though the same target is served when two
    // projects are chosen.
    EXPECT_EQ(route(parseRequest(get(kT + "/proyecto/0.jclic.zip") + "\r\n"), kKey, 0).status, 404);
}

// The headers every answer carries, and the head's form (RFC 9112: status line, fields,
// blank line).
TEST(PlayerRoutesTest, EveryAnswerCarriesTheSecurityHeaders)
{
    for (const int status : {200, 404, 405, 421}) {
        SCOPED_TRACE(status);
        const std::string head = responseHead(status, "text/plain; charset=utf-8", 12);
        EXPECT_TRUE(head.starts_with("HTTP/1.1 " + std::to_string(status) + " "));
        // The head ends in its blank line, so a body can follow it directly.
        EXPECT_TRUE(head.ends_with("\r\n\r\n"));
        // Searching with the line ends on both sides matches a whole field, so a length of 120 or
        // a longer field name ending the same way would not pass.
        EXPECT_NE(head.find("\r\nContent-Length: 12\r\n"), std::string::npos);
        EXPECT_NE(head.find("\r\nCache-Control: no-store\r\n"), std::string::npos);
        EXPECT_NE(head.find("\r\nX-Content-Type-Options: nosniff\r\n"), std::string::npos);
        EXPECT_NE(head.find("\r\nReferrer-Policy: no-referrer\r\n"), std::string::npos);
        // Just the start of the policy is fixed here; the directives after it can change without
        // failing this test.
        EXPECT_NE(head.find("\r\nContent-Security-Policy: default-src 'self'; "), std::string::npos);
        EXPECT_NE(head.find("\r\nConnection: close\r\n"), std::string::npos);
        // The two sides must agree: Allow is present for 405, where HTTP requires it, and absent
        // for the other statuses.
        EXPECT_EQ(head.find("\r\nAllow:") != std::string::npos, status == 405);
    }
}

} // namespace
