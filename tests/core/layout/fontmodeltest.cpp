// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/fontmodel.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

// Checks both conversions between a signed font height in pixels and a size in points, each from a
// table and then chained. The tables share this row type: one test takes the pixel height as input
// and expects the points, the next does the reverse. The sign flips on the way, so a negative
// character height pairs with positive points.
struct HeightAndPoints {
    int pixelHeight;
    int pixelsPerInch;
    int points;
};

// There are 72 points to an inch, so the result is -height x 72 / ppi. Both signs of a half are
// listed because 0.5 must give 1 and -0.5 must give -1.
TEST(FontModelTest, PointsFromPixelHeightRoundsHalvesAwayFromZero)
{
    const HeightAndPoints cases[] = {
        // The window's designed character heights.
        {-21, 96, 16}, // 15.75
        {-16, 96, 12},
        {-13, 96, 10}, // 9.75
        {-12, 96, 9},
        {-2, 96, 2},   // 1.5
        {-1, 96, 1},   // 0.75
        {0, 96, 0},
        // A cell height gives a negative point size.
        {21, 96, -16},
        {2, 96, -2},   // -1.5
        {-21, 120, 13}, // 12.6
        {-16, 120, 10}, // 9.6
        {-27, 120, 16}, // 16.2
        {-1, 144, 1},  // 0.5
        {1, 144, -1},  // -0.5
        {-3, 144, 2},  // 1.5
        {-21, 144, 11}, // 10.5
        {-24, 144, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixelHeight << " px at " << c.pixelsPerInch << " ppi");
        EXPECT_EQ(layout::pointsFromPixelHeight(c.pixelHeight, c.pixelsPerInch), c.points);
    }
}

TEST(FontModelTest, PixelHeightFromPointsIsACharacterHeight)
{
    // At 108 ppi a point is 1.5 pixels, so odd sizes land exactly on a half.
    const HeightAndPoints cases[] = {
        {-21, 96, 16}, // 21.33
        {-16, 96, 12},
        {-13, 96, 10}, // 13.33
        {-12, 96, 9},
        {-1, 96, 1},
        {0, 96, 0},
        {21, 96, -16},
        {-27, 120, 16}, // 26.67
        {-17, 120, 10}, // 16.67
        {-15, 120, 9},
        {-32, 144, 16},
        {-2, 108, 1},   // 1.5
        {-5, 108, 3},   // 4.5
        {2, 108, -1},   // -1.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.pixelsPerInch << " ppi");
        EXPECT_EQ(layout::pixelHeightFromPoints(c.points, c.pixelsPerInch), c.pixelHeight);
    }
}

// A 10 point font at 96 ppi becomes -13, which reads back as 9.75 and so 10. Heights do not
// survive the opposite trip: -21 at 120 ppi is 13 points, which gives -22.
TEST(FontModelTest, DesignedPointSizesSurviveARoundTrip)
{
    for (const int ppi : {96, 120, 144}) {
        for (const int points : {1, 9, 10, 12, 16, 32}) {
            SCOPED_TRACE(testing::Message() << points << " pt at " << ppi << " ppi");
            EXPECT_EQ(layout::pointsFromPixelHeight(layout::pixelHeightFromPoints(points, ppi), ppi), points);
        }
    }
}

} // namespace
} // namespace quintavo
