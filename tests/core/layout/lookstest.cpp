// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls look like, as plain rectangles and colours: the button's face in each
// state and the shades it is drawn in, the panels' area inside their bevels, their bevels
// and caption, the combo box's height for a font, and the order the focus moves in.
#include "core/layout/buttonface.h"
#include "core/layout/comboboxsize.h"
#include "core/layout/focusorder.h"
#include "core/layout/panelarea.h"
#include "core/layout/shades.h"
#include "resizeprinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace quintavo::layout {

namespace design {
// Checks appearance as data: each case feeds plain sizes, states and colours to a layout function
// and compares the rectangles and shades that come back. Buttons and panels both answer with
// rings, listed from the outside in, each with one colour for its top and left edges and one for
// its bottom and right. The shades expected of the button are the ones the shade test fixes for
// the same face. The printers stand outside the unnamed namespace because GoogleTest finds them by
// argument-dependent lookup; without them a failure would not show readable colours.
void PrintTo(const Colour& colour, std::ostream* os)
{
    *os << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ")";
}
} // namespace design

// Prints the rectangle, then the top-left colour before the bottom-right one, so a swapped pair,
// the difference between raised and pressed, shows in a failure.
void PrintTo(const Ring& ring, std::ostream* os)
{
    PrintTo(ring.rect, os);
    *os << " ";
    design::PrintTo(ring.topLeft, os);
    *os << "/";
    design::PrintTo(ring.bottomRight, os);
}

namespace {

using design::Colour;

struct ShadeCase {
    Colour face;
    Colour lightest; // lighter by 140
    Colour light;    // lighter by 115
    Colour dark;     // darker by 130
    Colour darkest;  // darker by 200
};

// For the window's two faces, and the grey and the yellow, these are the values Qt's own
// QColor::lighter and darker give; its integer HSV rounds pure blue's darkest to 127.
TEST(ShadesTest, LighterAndDarkerByValue)
{
    // The factors are percentages: lighter multiplies the value and darker divides it, so 240
    // darkened by 130 is 240 / 1.3, or 185. For the first face lightened by 115, the value 276 is
    // 21 over 255; the saturation drops from about 79 to 58, which lifts the lowest channel to
    // 197. By 140 the excess of 81 uses up the saturation, leaving white.
    const ShadeCase cases[] = {
        {{240, 202, 166}, {255, 255, 255}, {255, 225, 197}, {185, 155, 128}, {120, 101, 83}},
        {{192, 220, 192}, {255, 255, 255}, {221, 253, 221}, {148, 169, 148}, {96, 110, 96}},
        // A grey stays a grey.
        {{128, 128, 128}, {179, 179, 179}, {147, 147, 147}, {98, 98, 98}, {64, 64, 64}},
        // Past full value the excess comes off the saturation.
        {{250, 250, 10}, {255, 255, 105}, {255, 255, 43}, {192, 192, 8}, {125, 125, 5}},
        {{0, 0, 255}, {102, 102, 255}, {38, 38, 255}, {0, 0, 196}, {0, 0, 128}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const ShadeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.face));
        EXPECT_EQ(lighter(c.face, 140), c.lightest);
        EXPECT_EQ(lighter(c.face, 115), c.light);
        EXPECT_EQ(darker(c.face, 130), c.dark);
        EXPECT_EQ(darker(c.face, 200), c.darkest);
    }
}

// An empty focusRect means that no focus rectangle is drawn, which is expected wherever the state
// is not focused.
struct FaceCase {
    const char* name;
    design::ButtonFrame frame;
    ButtonState state;
    std::vector<Ring> rings;
    Bounds captionBox;
    std::optional<Bounds> focusRect;
};

// Holding the button swaps the two shades of each ring and moves the caption by one pixel both
// ways without resizing it. Focus on a raised button that is not held adds an outline ring and
// pushes the others in by one.
TEST(ButtonFaceTest, RingsCaptionAndFocusByState)
{
    const Colour pale{192, 220, 192};
    const Colour lightest{255, 255, 255};
    const Colour light{221, 253, 221};
    const Colour dark{148, 169, 148};
    const Colour darkest{96, 110, 96};
    const Colour outline{0, 0, 0};
    const Bounds rect{0, 0, 97, 33};
    const Bounds inner{1, 1, 95, 31};
    const Bounds innermost{2, 2, 93, 29};
    // The caption lies 5 pixels inside each edge, 97 - 10 by 33 - 10, whether or not the outline
    // ring is there. The focus rectangle lies 4 inside and stays put while the button is held.
    const Bounds caption{5, 5, 87, 23};
    const Bounds pressedCaption{6, 6, 87, 23};
    const Bounds focus{4, 4, 89, 25};
    using design::ButtonFrame;
    // A flat button at rest has a single ring in the two milder shades; hovering gives it the
    // rings of a raised one.
    const FaceCase cases[] = {
        {"raised", ButtonFrame::Raised, {}, {{rect, lightest, darkest}, {inner, light, dark}}, caption, {}},
        {"raised, focused",
         ButtonFrame::Raised,
         {.focused = true},
         {{rect, outline, outline}, {inner, lightest, darkest}, {innermost, light, dark}},
         caption,
         focus},
        {"held, focused",
         ButtonFrame::Raised,
         {.down = true, .focused = true},
         {{rect, darkest, lightest}, {inner, dark, light}},
         pressedCaption,
         focus},
        {"flat", ButtonFrame::Flat, {}, {{rect, light, dark}}, caption, {}},
        {"flat, hovered", ButtonFrame::Flat, {.hovered = true}, {{rect, lightest, darkest}, {inner, light, dark}},
         caption, {}},
        {"flat, held", ButtonFrame::Flat, {.down = true, .hovered = true}, {{rect, darkest, lightest}, {inner, dark, light}},
         pressedCaption, {}},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonFace face = buttonFace(rect, pale, c.frame, c.state, outline);
        EXPECT_EQ(face.rings, c.rings);
        EXPECT_EQ(face.captionBox, c.captionBox);
        EXPECT_EQ(face.focusRect, c.focusRect);
    }
}

// The insets still move the left and top, 8 + 5 = 13 for the caption, but a height of 0 - 10 is
// held at 0.
TEST(ButtonFaceTest, ASqueezedButtonHasEmptyBoxesNotNegativeOnes)
{
    const ButtonFace face =
        buttonFace({8, 0, 177, 0}, {240, 202, 166}, design::ButtonFrame::Raised, {.focused = true}, {0, 0, 0});
    EXPECT_EQ(face.captionBox, (Bounds{13, 5, 167, 0}));
    EXPECT_EQ(face.focusRect, (Bounds{12, 4, 169, 0}));
}

// Raised and lowered bevels take the same room, and two of them take 2 pixels from each edge: a
// width of 3 would become -1 and is held at 0.
TEST(PanelAreaTest, OnePixelInsideEachEdgeForEveryBevel)
{
    using design::Bevel;
    const struct {
        Size client;
        Bevel outer;
        Bevel inner;
        Bounds area;
    } cases[] = {
        {{579, 454}, Bevel::None, Bevel::None, {0, 0, 579, 454}},
        {{579, 454}, Bevel::Raised, Bevel::None, {1, 1, 577, 452}},
        {{577, 32}, Bevel::None, Bevel::Lowered, {1, 1, 575, 30}},
        {{577, 53}, Bevel::Raised, Bevel::Lowered, {2, 2, 573, 49}},
        {{3, 0}, Bevel::Raised, Bevel::Raised, {2, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.area));
        EXPECT_EQ(insideBevels(c.client, c.outer, c.inner), c.area);
    }
}

// A raised bevel is light at the top left and a lowered one dark there. The inner ring moves in by
// a pixel only when there is an outer one; alone, it runs along the panel's edge.
TEST(PanelAreaTest, BevelsAreRingsInTheSystemsShades)
{
    using design::Bevel;
    const design::Colour light{255, 255, 255};
    const design::Colour dark{160, 160, 160};
    const struct {
        const char* what;
        Size client;
        Bevel outer;
        Bevel inner;
        std::vector<Ring> rings;
    } cases[] = {
        {"the content panel", {579, 454}, Bevel::Raised, Bevel::None, {{{0, 0, 579, 454}, light, dark}}},
        {"the exit panel", {577, 32}, Bevel::None, Bevel::Raised, {{{0, 0, 577, 32}, light, dark}}},
        {"the banner and the bottom bar", {577, 53}, Bevel::None, Bevel::Lowered, {{{0, 0, 577, 53}, dark, light}}},
        {"both", {577, 53}, Bevel::Raised, Bevel::Lowered,
         {{{0, 0, 577, 53}, light, dark}, {{1, 1, 575, 51}, dark, light}}},
        {"none", {577, 53}, Bevel::None, Bevel::None, {}},
        {"squeezed to a line: no room inside", {40, 2}, Bevel::Lowered, Bevel::Raised, {{{0, 0, 40, 2}, dark, light}}},
        {"squeezed to nothing", {40, 0}, Bevel::Raised, Bevel::Raised, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(panelBevels(c.client, c.outer, c.inner, light, dark), c.rings);
    }
}

// Half the spare room goes before the text and an odd pixel is dropped: 30 - 17 leaves 13, so the
// top is 1 + 6 = 7. Negative room is halved too, (40 - 100) / 2 = -30, which starts the text left
// of the area.
TEST(PanelAreaTest, CaptionIsCentredOnTheArea)
{
    const struct {
        Bounds area;
        int textWidth;
        int lineHeight;
        Bounds caption;
    } cases[] = {
        {{1, 1, 575, 30}, 50, 16, {263, 8, 50, 16}}, // 1 + 525 / 2 = 263, 1 + 14 / 2 = 8
        {{1, 1, 575, 30}, 51, 17, {263, 7, 51, 17}},
        {{1, 1, 40, 10}, 100, 16, {-29, -2, 100, 16}}, // wider and taller: overflows both sides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.caption));
        EXPECT_EQ(captionBounds(c.area, c.textWidth, c.lineHeight), c.caption);
    }
}

TEST(ComboBoxSizeTest, HeightIsALineOfTheFontAndTheDesignedFrame)
{
    // Designed 24 high with a font whose cell is 15: a frame of 9 at every size.
    EXPECT_EQ(comboFrameHeight(24, 15), 9);
    // The frame is the designed height less the font's cell, here 48 - 30.
    EXPECT_EQ(comboFrameHeight(48, 30), 18);
    const struct {
        int fontHeight;
        int measuredCell;
        int height;
    } cases[] = {
        {-13, 15, 24}, // a character height: the measured cell
        {40, 46, 49},  // a cell height asked for: itself
        {1, 2, 10},
        {0, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontHeight);
        // Counts the calls so the test can tell that a positive height, already a cell height, is
        // used without measuring the font. Zero is measured like a negative one.
        int measures = 0;
        const auto measure = [&] {
            ++measures;
            return c.measuredCell;
        };
        EXPECT_EQ(comboHeightForFont(c.fontHeight, measure, 9, 0), c.height);
        EXPECT_EQ(measures, c.fontHeight > 0 ? 0 : 1) << "only a character height is measured";
    }
}

// The height is the cell plus the frame, but at least the field's border plus 1. A frame may be
// negative, and is simply added while the result stays above that limit: 40 - 10 = 30.
TEST(ComboBoxSizeTest, TheEditFieldKeepsAtLeastOnePixel)
{
    const auto cell = [] { return 2; };
    const struct {
        int fontHeight;
        int frame;
        int fieldBorder;
        int height;
    } cases[] = {
        {-1, 9, 6, 11},  // 2 + 9: a field of 5
        {-1, 5, 6, 7},   // 2 + 5: a field of 1
        {-1, 3, 6, 7},   // 2 + 3 would leave the field -1 high: 6 + 1
        {-1, -20, 6, 7}, // a font larger than the designed box
        {1, -4, 0, 1},   // no border: the box itself is at least 1 high
        {40, -10, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontHeight << " " << c.frame << " " << c.fieldBorder);
        EXPECT_EQ(comboHeightForFont(c.fontHeight, cell, c.frame, c.fieldBorder), c.height);
    }
}

// With no stops there is no next one, so the result is empty; with a single stop the focus stays
// on it. An index beyond the last stop, 7 of 4, leads forward to the first.
TEST(FocusOrderTest, NextStopWrapsAround)
{
    const struct {
        std::size_t count;
        std::optional<std::size_t> current;
        FocusStep step;
        std::optional<std::size_t> next;
    } cases[] = {
        {4, 0, FocusStep::Forward, 1},
        {4, 3, FocusStep::Forward, 0},
        {4, 0, FocusStep::Backward, 3},
        {4, 2, FocusStep::Backward, 1},
        // None has the focus: the first, or the last.
        {4, std::nullopt, FocusStep::Forward, 0},
        {4, std::nullopt, FocusStep::Backward, 3},
        {4, 7, FocusStep::Forward, 0},
        {1, 0, FocusStep::Forward, 0},
        {0, std::nullopt, FocusStep::Forward, std::nullopt},
        {0, std::nullopt, FocusStep::Backward, std::nullopt},
    };
    for (const auto& c : cases) {
        // The 99 only labels the case in which nothing has the focus; the call below gets the
        // optional itself.
        SCOPED_TRACE(testing::Message() << c.count << " stops, from " << c.current.value_or(99));
        EXPECT_EQ(nextFocusStop(c.count, c.current, c.step), c.next);
    }
}

} // namespace
} // namespace quintavo::layout
