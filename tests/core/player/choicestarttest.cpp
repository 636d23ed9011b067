// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/choicestart.h"

#include <gtest/gtest.h>

using namespace quintavo::player;

namespace {

// The rule, written out for every case.
TEST(ChoiceStartTest, JavaOrTheBrowser)
{
    struct Case {
        bool java, archive, browserPlayer;
        ProjectPlayer player;
    };
    // The eight rows are every combination of the three flags. The browser is expected in just
    // three of them, where browserPlayer is true and java and archive are not both true. Without a
    // browser player the answer stays JClic, even when all three flags are false.
    const Case cases[] = {
        {true, true, true, ProjectPlayer::JClic},
        {true, true, false, ProjectPlayer::JClic},
        {false, true, true, ProjectPlayer::Browser},
        {true, false, true, ProjectPlayer::Browser},
        {false, false, true, ProjectPlayer::Browser},
        {false, true, false, ProjectPlayer::JClic},
        {true, false, false, ProjectPlayer::JClic},
        {false, false, false, ProjectPlayer::JClic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerFor(c.java, c.archive, c.browserPlayer), c.player)
            << "java " << c.java << ", archive " << c.archive << ", player " << c.browserPlayer;
}

} // namespace
