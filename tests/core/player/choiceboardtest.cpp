// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/choiceboard.h"
#include "core/player/playerpage.h"

#include <gtest/gtest.h>

using namespace quintavo::player;
using namespace std::chrono_literals;

namespace {

using Clock = ChoiceBoard::Clock;
const Clock::time_point kStart{1h};

// A choice made before what a test looks at, whether or not it opens the page.
void chooseBefore(ChoiceBoard& board, const std::string& projectPath, Clock::time_point now)
{
    static_cast<void>(board.choose(projectPath, now));
}

// The page asks for the choice, and what it is told is not what the test looks at.
void pagePolls(ChoiceBoard& board, Clock::time_point now)
{
    static_cast<void>(board.polled(now));
}

TEST(ChoiceBoardTest, TheFirstChoiceOpensThePage)
{
    ChoiceBoard board;
    EXPECT_FALSE(board.current());
    EXPECT_TRUE(board.choose("/p/Animales.jclic.zip", kStart));
    ASSERT_TRUE(board.current());
    EXPECT_EQ(board.current()->number, 1u);
    EXPECT_EQ(board.current()->row, 0u);
    EXPECT_EQ(board.current()->title, "Animales");
}

// The page polls four times a second: while it does, choices switch it and open nothing.
TEST(ChoiceBoardTest, APollingPageFollowsTheChoices)
{
    ChoiceBoard board;
    chooseBefore(board, "/p/A.jclic.zip", kStart);
    pagePolls(board, kStart + 2s);
    EXPECT_FALSE(board.choose("/p/B.jclic.zip", kStart + 2500ms));
    pagePolls(board, kStart + 3s);
    EXPECT_FALSE(board.choose("/p/A.jclic.zip", kStart + 5900ms));
    ASSERT_TRUE(board.current());
    EXPECT_EQ(board.current()->number, 3u);
    EXPECT_EQ(board.current()->row, 0u) << "a project chosen before keeps its row";
    EXPECT_EQ(board.rows(), 2u);
    EXPECT_EQ(board.projectPath(1), "/p/B.jclic.zip");
    EXPECT_FALSE(board.projectPath(2));
}

// Its tab closed, the page stops polling; the next choice opens the browser again.
TEST(ChoiceBoardTest, APageQuietForAFewSecondsIsOpenedAgain)
{
    ChoiceBoard board;
    chooseBefore(board, "/p/A.jclic.zip", kStart);
    pagePolls(board, kStart + 2s);
    EXPECT_TRUE(board.choose("/p/B.jclic.zip", kStart + 2s + kQuietPage));
}

// A browser's first start takes seconds: choices made meanwhile wait for the page that is
// on its way, until kPageStartGrace has passed with no poll.
TEST(ChoiceBoardTest, ChoicesWaitForAPageStillStarting)
{
    ChoiceBoard board;
    chooseBefore(board, "/p/A.jclic.zip", kStart);
    EXPECT_FALSE(board.choose("/p/B.jclic.zip", kStart + 1s));
    EXPECT_FALSE(board.choose("/p/C.jclic.zip", kStart + kPageStartGrace - 1ms));
    EXPECT_TRUE(board.choose("/p/D.jclic.zip", kStart + kPageStartGrace));

    // The page then polls, and goes quiet.
    pagePolls(board, kStart + kPageStartGrace + 1s);
    EXPECT_FALSE(board.choose("/p/E.jclic.zip", kStart + kPageStartGrace + 3s));
    EXPECT_TRUE(board.choose("/p/F.jclic.zip", kStart + kPageStartGrace + 1s + kQuietPage));
    EXPECT_FALSE(board.choose("/p/G.jclic.zip", kStart + kPageStartGrace + 1s + kQuietPage + 1s))
        << "a poll from before this opening is not the new page's: it is still starting";
}

TEST(ChoiceBoardTest, ProjectTitles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/jclic/Animales.jclic.zip", "Animales"},
        {"/srv/jclic/Animales.JClic.ZIP", "Animales"},
        {"/srv/jclic/Sumas.zip", "Sumas"},
        {"/srv/jclic/Sumas y restas 2.jclic.zip", "Sumas y restas 2"},
        {"/srv/jclic/.jclic.zip", ".jclic"},
        {"/srv/jclic/.zip", ".zip"},
        {"/srv/jclic/Ni\xC3\xB1os.jclic.zip", "Ni\xC3\xB1os"},
        {"/srv/jclic/Ni\xF1os.jclic.zip", "Ni\xEF\xBF\xBDos"},
        {"Sin carpeta.jclic.zip", "Sin carpeta"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(projectTitle(path), title) << path;
}

TEST(ChoiceBoardTest, TheChoiceAsThePageReadsIt)
{
    EXPECT_EQ(choiceJson(std::nullopt), "{}");
    EXPECT_EQ(choiceJson(CurrentChoice{7, 3, "Las \"vocales\" <a>"}),
              R"({"numero":7,"titulo":"Las \"vocales\" \u003ca>","proyecto":"proyecto/3.jclic.zip"})");
}

TEST(ChoiceBoardTest, ThePageTakesTheTitleEscaped)
{
    const std::string page = pageHtml("A & B </title><script>");
    EXPECT_NE(page.find("<title>A &amp; B &lt;/title&gt;&lt;script&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("<html lang=\"es\">"), std::string::npos);
    EXPECT_LT(page.find("src=\"quintavo.js\""), page.find("src=\"jclic.min.js\""))
        << "JClic's options must be set before its script runs";
}

} // namespace
