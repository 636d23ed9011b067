// SPDX-License-Identifier: GPL-3.0-or-later
// The designed table as both windows read it while they build themselves: every control is
// made once, after the control it sits in, docked only inside a panel, and inside its
// parent's area.
#include "core/layout/designedlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintavo::layout::design {
namespace {

// Panels hold other controls; a list, a button or a choice holds none.
bool holdsControls(ControlKind kind)
{
    return kind == ControlKind::ResizerPanel || kind == ControlKind::Panel;
}

const CreatedControl* createdFrom(const ControlDesign* control)
{
    const auto found = std::find_if(kCreationOrder.begin(), kCreationOrder.end(),
                                    [control](const CreatedControl& created) { return created.control == control; });
    return found == kCreationOrder.end() ? nullptr : &*found;
}

TEST(DesignedTableTest, EveryRowIsMadeOnceAndAfterItsParent)
{
    // The rows of the window, written out by hand.
    const ControlDesign* const rows[] = {&kWindow.contentPanel,  &kWindow.projectList, &kWindow.banner,
                                         &kWindow.exitPanel,     &kWindow.installBar,  &kWindow.installHint,
                                         &kWindow.installButton, &kWindow.installerChoice};
    ASSERT_EQ(kCreationOrder.size(), std::size(rows));
    for (const ControlDesign* row : rows) {
        SCOPED_TRACE(std::string(row->name));
        EXPECT_EQ(std::count_if(kCreationOrder.begin(), kCreationOrder.end(),
                                [row](const CreatedControl& created) { return created.control == row; }),
                  1);
    }

    // One control sits in the window itself, and is made first; every other one is made
    // after the panel it sits in.
    EXPECT_EQ(kCreationOrder.front().parent, nullptr);
    for (std::size_t i = 1; i < kCreationOrder.size(); ++i) {
        const CreatedControl& created = kCreationOrder[i];
        SCOPED_TRACE(std::string(created.control->name));
        ASSERT_NE(created.parent, nullptr);
        const std::size_t parentAt = creationIndex(*created.parent);
        EXPECT_LT(parentAt, i);
        EXPECT_TRUE(holdsControls(kCreationOrder[parentAt].kind));
    }
}

TEST(DesignedTableTest, DockedControlsSitInPanels)
{
    int docked = 0;
    for (const CreatedControl& created : kCreationOrder) {
        if (created.control->dock == Dock::None)
            continue;
        SCOPED_TRACE(std::string(created.control->name));
        ++docked;
        ASSERT_NE(created.parent, nullptr);
        const CreatedControl* parent = createdFrom(created.parent);
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(holdsControls(parent->kind));
        // Docking is given in the dock order: a docked control left out of it never docks.
        EXPECT_NE(std::find(kDockOrder.begin(), kDockOrder.end(), created.control), kDockOrder.end());
    }
    // The exit panel, the banner, the bottom bar and the list.
    EXPECT_EQ(docked, 4);
}

TEST(DesignedTableTest, EveryControlLiesInsideItsParent)
{
    for (const CreatedControl& created : kCreationOrder) {
        const Bounds& bounds = created.control->bounds;
        const Size area = created.parent != nullptr
                              ? Size{created.parent->bounds.width, created.parent->bounds.height}
                              : kWindow.clientSize;
        SCOPED_TRACE(std::string(created.control->name));
        EXPECT_GE(bounds.left, 0);
        EXPECT_GE(bounds.top, 0);
        EXPECT_LE(bounds.left + bounds.width, area.width);
        EXPECT_LE(bounds.top + bounds.height, area.height);
    }
}

TEST(DesignedTableTest, TheWiringNamesOnlyControlsTheWindowMakes)
{
    for (const ControlDesign* control : kDockOrder)
        EXPECT_NE(createdFrom(control), nullptr) << control->name;
    for (const ControlDesign* control : kTabOrder)
        EXPECT_NE(createdFrom(control), nullptr) << control->name;
    for (const ControlDesign* control : kCursorControls)
        EXPECT_NE(createdFrom(control), nullptr) << control->name;
    for (const AccessibleDesign& described : kAccessibility)
        EXPECT_NE(createdFrom(described.control), nullptr) << described.control->name;

    // A copy of a row is no row of the window.
    const ControlDesign copy = kWindow.banner;
    EXPECT_THROW(creationIndex(copy), std::logic_error);
}

// The order the window's controls are made in stacks siblings and orders the resizer's
// pass, so it changes only on purpose.
TEST(DesignedTableTest, ControlsAreMadeInTheirDesignedOrder)
{
    struct Expected {
        std::string_view name;
        std::string_view parent;
    };
    const std::array<Expected, 8> expected{{
        {"contentPanel", ""},
        {"projectList", "contentPanel"},
        {"banner", "contentPanel"},
        {"exitPanel", "contentPanel"},
        {"installBar", "contentPanel"},
        {"installHint", "installBar"},
        {"installButton", "installBar"},
        {"installerChoice", "installBar"},
    }};
    ASSERT_EQ(kCreationOrder.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kCreationOrder[i].control->name, expected[i].name);
        EXPECT_EQ(kCreationOrder[i].parent != nullptr ? kCreationOrder[i].parent->name : "", expected[i].parent);
    }
}

} // namespace
} // namespace quintavo::layout::design
