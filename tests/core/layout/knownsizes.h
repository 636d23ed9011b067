// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/resizemath.h"

#include <array>
#include <ostream>
#include <string_view>

namespace quintavo::test {

// One control of the main window's content panel at a known size: its bounds inside its
// parent (the buttons and the install choice sit in the bottom bar) and its font in
// points, 0 where that size leaves the font unchecked. The install choice's height is its
// target: the box itself takes the height its font gives it.
struct KnownControl {
    std::string_view name;
    layout::Bounds bounds;
    int points = 0;
};

struct KnownSize {
    std::string_view tag;
    layout::Size content;
    std::array<KnownControl, 7> controls;
};

// A size as the tests name it: its tag.
inline void PrintTo(const KnownSize& known, std::ostream* out)
{
    *out << known.tag;
}

// The layout at the sizes it is known at, worked out by hand from the designed table once
// and written out here only: the arithmetic's tests and both front ends' tests check
// against it.
inline constexpr KnownSize kKnownSizes[] = {
    {"579x454",
     {579, 454},
     {{{"exitPanel", {1, 1, 577, 32}, 16},
       {"banner", {1, 33, 577, 32}, 16},
       {"installBar", {1, 400, 577, 53}, 16},
       {"projectList", {1, 65, 577, 335}, 9},
       {"installHint", {8, 8, 177, 33}, 9},
       {"installButton", {232, 8, 97, 33}, 12},
       {"installerChoice", {344, 8, 217, 24}, 10}}}},
    // Every bound doubles.
    {"1158x908",
     {1158, 908},
     {{{"exitPanel", {1, 1, 1156, 64}, 32},
       {"banner", {1, 65, 1156, 64}, 32},
       {"installBar", {1, 801, 1156, 106}, 0},
       {"projectList", {1, 129, 1156, 672}, 0},
       {"installHint", {16, 16, 355, 66}, 18},
       {"installButton", {465, 16, 194, 66}, 24},
       {"installerChoice", {689, 16, 435, 48}, 20}}}},
    // Every bound halves. The top bars' width candidate, 16/577 x 288, is just under 8:
    // 7 points; the install choice's, 10/217 x 108, just under 5: 4 points.
    {"290x227",
     {290, 227},
     {{{"exitPanel", {1, 1, 288, 16}, 7},
       {"banner", {1, 17, 288, 16}, 7},
       {"installBar", {1, 200, 288, 26}, 0},
       {"projectList", {1, 33, 288, 167}, 0},
       {"installHint", {4, 4, 88, 16}, 4},
       {"installButton", {116, 4, 48, 16}, 5},
       {"installerChoice", {172, 4, 108, 12}, 4}}}},
};

} // namespace quintavo::test
