// SPDX-License-Identifier: GPL-3.0-or-later
// The push button's keys, as a table worked out from what a user of the system's own
// push buttons expects.
#include "core/layout/buttonkeys.h"

#include <gtest/gtest.h>

namespace quintavo::layout {
namespace {

// Enter clicks on the press and Space only on the release, so the outcome for Space turns on the
// held flag: let go with held true it gives ReleaseClick, with held false Default. Shift stops
// Enter from clicking but leaves Space and Up as they are.
TEST(ButtonKeysTest, EachKeyAndModifierDoesWhatTheTableSays)
{
    using enum ButtonKey;
    using A = ButtonKeyAction;
    // held says whether Space already has the button down when the event arrives. Event members a
    // row leaves out take their defaults, so a row names only what sets it apart from a plain
    // press.
    const struct {
        const char* what;
        ButtonKeyEvent event;
        bool held;
        ButtonKeyAction action;
    } cases[] = {
        {"Enter", {.key = Enter}, false, A::Click},
        {"Enter while Space holds it", {.key = Enter}, true, A::Click},
        {"Shift+Enter", {.key = Enter, .shift = true}, false, A::Ignore},
        {"Ctrl+Enter", {.key = Enter, .control = true}, false, A::Ignore},
        {"Alt+Enter", {.key = Enter, .alt = true}, false, A::Ignore},
        {"Enter let go", {.key = Enter, .released = true}, false, A::Default},
        {"Space", {.key = Space}, false, A::HoldDown},
        {"Space repeated", {.key = Space}, true, A::HoldDown},
        {"Shift+Space", {.key = Space, .shift = true}, false, A::HoldDown},
        {"Alt+Space: the window's menu", {.key = Space, .alt = true}, false, A::Ignore},
        {"Space let go", {.key = Space, .released = true}, true, A::ReleaseClick},
        {"Space let go, not held by it", {.key = Space, .released = true}, false, A::Default},
        {"Right", {.key = Right}, false, A::FocusForward},
        {"Down", {.key = Down}, false, A::FocusForward},
        {"Left", {.key = Left}, false, A::FocusBackward},
        {"Up", {.key = Up}, false, A::FocusBackward},
        {"Shift+Up", {.key = Up, .shift = true}, false, A::FocusBackward},
        {"Right let go", {.key = Right, .released = true}, false, A::Default},
        {"another key", {.key = Other}, false, A::Default},
        {"another key let go", {.key = Other, .released = true}, true, A::Default},
    };
    // The held state comes from the row, not from an earlier key press, so rows can be added or
    // reordered freely. EXPECT_EQ lets the loop go on after a mismatch, and what tells which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(buttonKeyAction(c.event, c.held), c.action) << c.what;
}

} // namespace
} // namespace quintavo::layout
