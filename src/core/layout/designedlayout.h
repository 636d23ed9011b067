// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/docking.h"
#include "core/layout/resizemath.h"
#include "core/texts/usertexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintavo::layout::design {

// The window as it is drawn at 96 pixels per inch, 579 x 454: every control's bounds,
// colour, font, bevels, docking and text (from the table of texts), written once. Each
// front end builds its window from this table, and tests compare what they see with it.

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kPeach{240, 202, 166};
inline constexpr Colour kPaleGreen{192, 220, 192};

enum class Bevel { None, Raised, Lowered };
using Dock = Align;
enum class ButtonFrame { Raised, Flat };

// A font as the layout stores it: a signed pixel height (negative: the character height;
// positive: the cell height) and a weight.
struct Font {
    std::string_view family = "Courier New";
    int height = -12;
    bool bold = false;
};

// One control's row. Its bounds lie in its parent's client area (the parent is in
// kCreationOrder below). Docking overrides part of them: a control docked to the top or
// the bottom takes its left, top and width from its parent, so only its height is the
// table's, and its top only says where it stacks among the bars docked to the same edge;
// the control docked to the client area takes all four from what the bars leave. Each row
// says which of its values docking leaves to the table.
struct ControlDesign {
    std::string_view name;
    layout::Bounds bounds; // within its parent's client area
    Colour colour;
    Font font;
    Bevel outerBevel = Bevel::None;
    Bevel innerBevel = Bevel::None;
    Dock dock = Dock::None;
    std::string_view text; // caption, button text or the choice's first text
    ButtonFrame buttonFrame = ButtonFrame::Raised; // a button's look; other kinds have none
};

struct WindowDesign {
    // The window's place on the screen and its client size before it is maximised.
    int left = 221;
    int top = 99;
    layout::Size clientSize{579, 454};

    ControlDesign contentPanel;       // the content panel, the resizer's container
    ControlDesign projectList;   // the project list
    ControlDesign banner; // the banner with the count
    ControlDesign exitPanel;        // the exit panel
    ControlDesign installBar;      // the bottom bar
    ControlDesign installHint;   // the hint button
    ControlDesign installButton;   // the install button
    ControlDesign installerChoice;    // the install choice

    int listItemHeight = 18;
};

inline constexpr Font kListFont{"Courier New", -12, false};
inline constexpr Font kBarFont{"Courier New", -21, true};

inline constexpr WindowDesign kWindow{
    // Not docked; the window keeps it filling its client area, designed at 579 x 454.
    .contentPanel = {"contentPanel", {0, 0, 579, 454}, kPeach, kListFont, Bevel::Raised, Bevel::None, Dock::None, ""},
    // Docked to the client area: docking gives all four bounds; none is the table's.
    .projectList = {"projectList", {1, 65, 577, 335}, kPeach, kListFont, Bevel::None, Bevel::None, Dock::Client, ""},
    // Docked to the top: docking gives its left, top and width; only the height is the
    // table's. Its top stacks it below the exit panel.
    .banner = {"banner", {1, 33, 577, 32}, kPeach, kBarFont, Bevel::None, Bevel::Lowered, Dock::Top,
                    texts::kStoredBanner},
    // Docked to the top: docking gives its left, top and width (the content panel's
    // inside its bevel); only the height is the table's. Its top stacks it first.
    .exitPanel = {"exitPanel", {1, 1, 577, 32}, kPaleGreen, kBarFont, Bevel::None, Bevel::Raised, Dock::Top, texts::kExit},
    // Docked to the bottom: docking gives its left, top and width; only the height is the
    // table's.
    .installBar = {"installBar", {1, 400, 577, 53}, kPeach, kBarFont, Bevel::None, Bevel::Lowered, Dock::Bottom, ""},
    // Not docked, as are the two below: all of their bounds are the table's.
    .installHint = {"installHint", {8, 8, 177, 33}, kPeach, kListFont, Bevel::None, Bevel::None, Dock::None,
                  texts::kInstallHint},
    .installButton = {"installButton", {232, 8, 97, 33}, kPaleGreen, {"Courier New", -16, true}, Bevel::None, Bevel::None,
                  Dock::None, texts::kInstall, ButtonFrame::Flat},
    .installerChoice = {"installerChoice", {344, 8, 217, 24}, kPeach, {"Courier New", -13, false}, Bevel::None, Bevel::None,
                 Dock::None, texts::kJavaForXpVista},
};

// How the window is wired as it is built, read by every front end.

// What kind of control a row makes: each front end has one class for each kind.
enum class ControlKind {
    ResizerPanel, // a panel that keeps its contents in proportion to its own size
    Panel,        // a coloured panel with bevels and a caption, which docks its children
    List,         // the project list
    Button,
    Combo,        // an editable drop-down choice
};

// One step of building the window: the control made from a row, of a kind, inside a parent.
struct CreatedControl {
    const ControlDesign* control;
    ControlKind kind;
    const ControlDesign* parent; // none: the window itself
};

// The window's controls in the order they are made, each after its parent; each front end
// builds the window by one loop over it. The order matters: siblings are stacked (their
// z-order) and the resizer goes through them in it.
inline constexpr std::array<CreatedControl, 8> kCreationOrder{{
    {&kWindow.contentPanel, ControlKind::ResizerPanel, nullptr},
    {&kWindow.projectList, ControlKind::List, &kWindow.contentPanel},
    {&kWindow.banner, ControlKind::Panel, &kWindow.contentPanel},
    {&kWindow.exitPanel, ControlKind::Panel, &kWindow.contentPanel},
    {&kWindow.installBar, ControlKind::Panel, &kWindow.contentPanel},
    {&kWindow.installHint, ControlKind::Button, &kWindow.installBar},
    {&kWindow.installButton, ControlKind::Button, &kWindow.installBar},
    {&kWindow.installerChoice, ControlKind::Combo, &kWindow.installBar},
}};

// The place of `control` in kCreationOrder; a row the window does not make is a fault.
inline std::size_t creationIndex(const ControlDesign& control)
{
    for (std::size_t index = 0; index < kCreationOrder.size(); ++index) {
        if (kCreationOrder[index].control == &control)
            return index;
    }
    throw std::logic_error("no control is made from " + std::string(control.name));
}

// The order the docked controls are given their docking in, so the bars stack in the
// order of their designed tops.
inline constexpr std::array<const ControlDesign*, 4> kDockOrder{&kWindow.exitPanel, &kWindow.banner, &kWindow.installBar,
                                                                &kWindow.projectList};

// The controls that show the pointer of the install folder's cursor file; the content
// panel keeps the standard arrow.
inline constexpr std::array<const ControlDesign*, 7> kCursorControls{
    &kWindow.exitPanel,      &kWindow.installBar,    &kWindow.installHint,  &kWindow.installerChoice,
    &kWindow.installButton, &kWindow.projectList, &kWindow.banner};

// The controls the Tab key moves the focus through, in order; the arrow keys on a button
// move it among those beside the button, in the same order.
inline constexpr std::array<const ControlDesign*, 4> kTabOrder{&kWindow.projectList, &kWindow.installHint,
                                                               &kWindow.installButton, &kWindow.installerChoice};

// What screen readers are told of each control: its role and the name it is announced by.
// The list's rows are named by the names they show; a push button's default action is its
// click, so pressing the exit panel closes the window.
enum class AccessibleRole { Pane, List, StaticText, PushButton, ComboBox };

struct AccessibleDesign {
    const ControlDesign* control;
    AccessibleRole role;
    // Empty: the text the control shows at the time, so the banner is named by the count
    // it shows and a button by its caption.
    std::string_view name;
};

inline constexpr std::array<AccessibleDesign, 8> kAccessibility{{
    {&kWindow.contentPanel, AccessibleRole::Pane, ""},
    {&kWindow.projectList, AccessibleRole::List, texts::kProjectListName},
    {&kWindow.banner, AccessibleRole::StaticText, ""},
    {&kWindow.exitPanel, AccessibleRole::PushButton, ""},
    {&kWindow.installBar, AccessibleRole::Pane, ""},
    {&kWindow.installHint, AccessibleRole::PushButton, ""},
    {&kWindow.installButton, AccessibleRole::PushButton, ""},
    {&kWindow.installerChoice, AccessibleRole::ComboBox, texts::kInstallerChoiceName},
}};

} // namespace quintavo::layout::design
