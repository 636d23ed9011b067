// SPDX-License-Identifier: GPL-3.0-or-later
// Docking on plain rectangles: bars keep their heights until the area runs out, the
// filling item takes what is left, and nothing ever gets a negative size.
#include "docking.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintavo {
namespace {

using resize::Bounds;

struct DockCase {
    const char* name;
    Bounds area;
    std::vector<Bounds> expected; // exit bar, banner, bottom bar, list
};

// The main window's column: two bars at the top, one at the bottom, the list between.
std::vector<DockItem> column()
{
    return {{Align::Top, {7, 7, 9, 32}}, {Align::Top, {7, 7, 9, 32}}, {Align::Bottom, {0, 0, 1, 53}},
            {Align::Client, {3, 3, 3, 3}}};
}

class ColumnDocking : public testing::TestWithParam<DockCase> {};

TEST_P(ColumnDocking, GivesEachBarItsPlace)
{
    EXPECT_EQ(dock(GetParam().area, column()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ColumnDocking,
    testing::Values(DockCase{"Designed", {1, 1, 577, 452}, {{1, 1, 577, 32}, {1, 33, 577, 32}, {1, 400, 577, 53},
                                                            {1, 65, 577, 335}}},
                    DockCase{"RoomForTheTopBarsOnly", {1, 1, 100, 70}, {{1, 1, 100, 32}, {1, 33, 100, 32},
                                                                         {1, 65, 100, 6}, {1, 65, 100, 0}}},
                    DockCase{"SqueezedIntoTheFirstBar", {1, 1, 100, 20}, {{1, 1, 100, 20}, {1, 21, 100, 0},
                                                                          {1, 21, 100, 0}, {1, 21, 100, 0}}},
                    DockCase{"NoHeight", {1, 1, 100, 0}, {{1, 1, 100, 0}, {1, 1, 100, 0}, {1, 1, 100, 0},
                                                          {1, 1, 100, 0}}}),
    [](const testing::TestParamInfo<DockCase>& info) { return info.param.name; });

TEST(Docking, FreeItemsKeepTheirBounds)
{
    const std::vector<Bounds> placed = dock({0, 0, 50, 50}, {{Align::None, {8, 8, 177, 33}}, {Align::Top, {0, 0, 5, 10}}});
    EXPECT_EQ(placed[0], (Bounds{8, 8, 177, 33}));
    EXPECT_EQ(placed[1], (Bounds{0, 0, 50, 10}));
}

} // namespace
} // namespace quintavo
