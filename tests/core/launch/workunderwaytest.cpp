// SPDX-License-Identifier: GPL-3.0-or-later
// The way out once the event loop has returned: any one piece of work still under way ends
// the process at once with the loop's exit code; with none, the usual way out goes on.
#include "core/launch/workunderway.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

TEST(WorkUnderWayDeathTest, AnyOnePieceEndsTheProcessAtOnceWithTheExitCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* piece;
        WorkUnderWay work;
    } cases[] = {
        {"a start", {.starts = true}},
        {"a read", {.reads = true}},
        {"JClic's answers", {.jclicAnswers = true}},
        {"the player's serving", {.playerServing = true}},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(endAtOnceIfWorkUnderWay(c.work, 3), ::testing::ExitedWithCode(3), "") << c.piece;
}

TEST(WorkUnderWayTest, NothingUnderWayReturns)
{
    endAtOnceIfWorkUnderWay({}, 3);
    SUCCEED();
}

} // namespace
} // namespace quintavo
