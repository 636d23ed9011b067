// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/resizemath.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace quintavo::layout {
namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {std::nextafter(2.5, 0.0), 2},
        {std::nextafter(2.5, 3.0), 3},
        {std::nextafter(0.5, 1.0), 1},
        {std::nextafter(-0.5, -1.0), -1},
        {7.25, 7},
        {-7.75, -8},
        {1154.0, 1154},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(roundHalfEven(c.value), c.rounded);
    }
}

TEST(CaptureTest, NothingIsTakenAgainstAZeroSide)
{
    const Bounds bounds{1, 1, 577, 32};
    EXPECT_FALSE(captureBounds(bounds, {0, 0}));
    EXPECT_FALSE(captureBounds(bounds, {0, 454}));
    EXPECT_FALSE(captureBounds(bounds, {579, 0}));
    EXPECT_TRUE(captureBounds(bounds, {579, 454}));

    EXPECT_FALSE(captureFont(16, {0, 32}));
    EXPECT_FALSE(captureFont(16, {577, 0}));
    EXPECT_TRUE(captureFont(16, {577, 32}));

    EXPECT_FALSE(captureItemHeight(18, 0));
    EXPECT_TRUE(captureItemHeight(18, 331));
}

TEST(CaptureTest, EachProportionIsAFloatQuotient)
{
    const auto bounds = captureBounds({8, 8, 177, 33}, {577, 53});
    ASSERT_TRUE(bounds);
    // The nearest 32-bit floats to each quotient, written out: a quotient taken in double
    // precision, or rounded twice, misses them.
    EXPECT_EQ(bounds->left, 0x1.c65286p-7f);  // 8 / 577
    EXPECT_EQ(bounds->top, 0x1.3521dp-3f);    // 8 / 53
    EXPECT_EQ(bounds->width, 0x1.3a1f0ep-2f); // 177 / 577
    EXPECT_EQ(bounds->height, 0x1.3ecadep-1f); // 33 / 53

    const auto font = captureFont(9, {177, 33});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->perWidth, 0x1.a08ad8p-5f);  // 9 / 177
    EXPECT_EQ(font->perHeight, 0x1.1745d2p-2f); // 9 / 33
}

struct ScaledSideCase {
    int part;
    int whole;
    int newWhole;
    int expected;
};

// Each case is scaled both along the width (as left and width) and along the height (as
// top and height), so a side mixed up with the other shows.
void expectScaledSides(const ScaledSideCase& c)
{
    SCOPED_TRACE(testing::Message() << c.part << "/" << c.whole << " of " << c.newWhole);
    const auto alongWidth = captureBounds({c.part, 0, c.part, 0}, {c.whole, 1});
    const auto alongHeight = captureBounds({0, c.part, 0, c.part}, {1, c.whole});
    ASSERT_TRUE(alongWidth && alongHeight);
    EXPECT_EQ(scaledBounds(*alongWidth, {c.newWhole, 7}), (Bounds{c.expected, 0, c.expected, 0}));
    EXPECT_EQ(scaledBounds(*alongHeight, {7, c.newWhole}), (Bounds{0, c.expected, 0, c.expected}));
}

TEST(ScaledBoundsTest, ExactHalvesGoToTheEvenNeighbour)
{
    const ScaledSideCase cases[] = {
        {1, 2, 1, 0},   // 0.5
        {1, 2, 3, 2},   // 1.5
        {1, 2, 5, 2},   // 2.5
        {1, 2, 7, 4},   // 3.5
        {1, 4, 10, 2},  // 2.5
        {3, 4, 2, 2},   // 1.5
        {-1, 2, 5, -2}, // -2.5: a control left of its container
        {-1, 2, 3, -2}, // -1.5
    };
    for (const auto& c : cases)
        expectScaledSides(c);
}

TEST(ScaledBoundsTest, TheProductIsNotRoundedToAFloatFirst)
{
    // Rounded to a float each of these products would be an exact half and round the
    // other way.
    const ScaledSideCase cases[] = {
        {1, 6, 15, 3},  // 2.50000007
        {5, 6, 9, 7},   // 7.49999982
        {1, 10, 25, 3}, // 2.50000004
    };
    for (const auto& c : cases)
        expectScaledSides(c);
}

TEST(ScaledBoundsTest, AZeroContainerGivesZeroBounds)
{
    const auto proportions = captureBounds({8, 8, 177, 33}, {577, 53});
    ASSERT_TRUE(proportions);
    EXPECT_EQ(scaledBounds(*proportions, {0, 0}), (Bounds{0, 0, 0, 0}));
    EXPECT_EQ(scaledBounds(*proportions, {288, 0}), (Bounds{4, 0, 88, 0}));
    EXPECT_EQ(scaledBounds(*proportions, {0, 26}), (Bounds{0, 4, 0, 16}));
}

TEST(ScaledPointsTest, TheSmallerCandidateIsTruncated)
{
    struct Case {
        const char* what;
        int points;
        Size capturedClient;
        Size newClient;
        int expected;
    };
    const Case cases[] = {
        {"width limits", 10, {100, 20}, {150, 60}, 15},
        {"height limits", 10, {100, 20}, {300, 30}, 15},
        {"both truncated down", 9, {177, 33}, {88, 16}, 4}, // 4.47 and 4.36
        // 12/97 x 194 is 23.99999998 exactly, 24 once rounded to a float.
        {"float-rounded candidate", 12, {97, 33}, {194, 66}, 24},
        {"unchanged size", 12, {97, 33}, {97, 33}, 12},
        {"float-rounded, both sides", 5, {6, 6}, {12, 12}, 10}, // 9.99999976 exactly
        {"shrunk below a point", 9, {177, 33}, {10, 2}, 0},
        // A font held as a cell height reports a negative size: -4.47 and -4.36 give -4.
        {"negative, toward zero", -9, {177, 33}, {88, 16}, -4},
        {"no client width", 16, {577, 32}, {0, 32}, 0},
        {"no client height", 16, {577, 32}, {577, 0}, 0},
        {"no client", 16, {577, 32}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto proportions = captureFont(c.points, c.capturedClient);
        ASSERT_TRUE(proportions);
        EXPECT_EQ(scaledPoints(*proportions, c.newClient), c.expected);
    }
}

TEST(ScaledItemHeightTest, TheExactProductIsTruncated)
{
    struct Case {
        int itemHeight;
        int capturedClientHeight;
        int newClientHeight;
        int expected;
    };
    const Case cases[] = {
        {18, 331, 331, 18},
        // Growing from 579 x 454 to 1158 x 908 the list is first 906 - 32 - 32 - 53 = 789
        // pixels high, 785 inside its frame: 42.69. It is 672 only once the bars re-dock.
        {18, 331, 785, 42},
        {18, 331, 668, 36},
        // 5/6 x 12 is 9.99999976 exactly: a float-rounded product would give 10.
        {5, 6, 12, 9},
        {18, 331, 0, 0},
        {18, 331, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.itemHeight << "/" << c.capturedClientHeight << " of "
                                        << c.newClientHeight);
        const auto proportion = captureItemHeight(c.itemHeight, c.capturedClientHeight);
        ASSERT_TRUE(proportion);
        EXPECT_EQ(scaledItemHeight(*proportion, c.newClientHeight), c.expected);
    }
}

TEST(ComboStepTest, CellHeightDiscardsTheRemainder)
{
    struct Case {
        int points;
        int pixelsPerInch;
        int cellHeight;
    };
    const Case cases[] = {
        {10, 96, 13},  // 13.33
        {9, 96, 12},
        {16, 96, 21},  // 21.33
        {12, 96, 16},
        {11, 96, 14},  // 14.67, not rounded up
        {10, 120, 16}, // 16.67
        {10, 144, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.pixelsPerInch << " ppi");
        EXPECT_EQ(comboCellHeightFromPoints(c.points, c.pixelsPerInch), c.cellHeight);
    }
}

TEST(ComboStepTest, FontHeightLeavesTheBoxsOwnPartUnchanged)
{
    struct Case {
        int target;
        int boxHeight;
        int fontPixelHeight;
        int expected;
    };
    const Case cases[] = {
        {48, 24, 13, 37}, // the box adds 11 pixels to its font
        {12, 24, 13, 1},
        {24, 24, 13, 13}, // already at its target
        {0, 24, 13, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << ", box " << c.boxHeight << ", font "
                                        << c.fontPixelHeight);
        EXPECT_EQ(comboFontHeightForTarget(c.target, c.boxHeight, c.fontPixelHeight), c.expected);
    }
}

} // namespace
} // namespace quintavo::layout
