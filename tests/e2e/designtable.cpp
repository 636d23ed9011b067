// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the main window's layout for the end-to-end tests, worked out by the core's
// arithmetic, so that no shell test does that arithmetic again:
//   e2e_design                 the designed window, one line a control:
//                              NAME LEFT TOP WIDTH HEIGHT RED,GREEN,BLUE (bounds within
//                              the parent's client area), then "ItemHeight N"
//   e2e_design layout W H      where the controls lie when the content is W x H, one line
//                              a control: NAME LEFT TOP WIDTH HEIGHT in window coordinates
//   e2e_design known           the known-sizes table the unit tests check, the same way,
//                              each line led by the content size: W H NAME LEFT TOP WIDTH HEIGHT
//   e2e_design rowheight L     the list's row height after a rescale during which the list
//                              was L pixels high
#include "contentpanel.h"
#include "core/layout/designedlayout.h"
#include "core/layout/resizemath.h"
#include "knownsizes.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using namespace quintavo;

// The list's frame, 2 pixels a side.
constexpr int kListFrame = 2;

void printDesign()
{
    using namespace layout::design;
    for (const ControlDesign* control : {&kWindow.files, &kWindow.esci, &kWindow.vaiIndietro, &kWindow.caricaSwf,
                                         &kWindow.panel1, &kWindow.rzButton1, &kWindow.rzButton2, &kWindow.installa}) {
        const auto& [left, top, width, height] = control->bounds;
        std::printf("%.*s %d %d %d %d %d,%d,%d\n", static_cast<int>(control->name.size()), control->name.data(), left,
                    top, width, height, control->colour.red, control->colour.green, control->colour.blue);
    }
    std::printf("ItemHeight %d\n", kWindow.listItemHeight);
}

// The controls in window coordinates: the buttons and the choice move out of the bottom
// bar they sit in.
void printInWindow(const std::array<test::KnownControl, 7>& controls, const char* lead)
{
    layout::Bounds bottomBar;
    for (const test::KnownControl& control : controls) {
        if (control.name == "Panel1")
            bottomBar = control.bounds;
    }
    for (const test::KnownControl& control : controls) {
        layout::Bounds at = control.bounds;
        if (control.name.starts_with("RzButton") || control.name == "Installa") {
            at.left += bottomBar.left;
            at.top += bottomBar.top;
        }
        std::printf("%s%.*s %d %d %d %d\n", lead, static_cast<int>(control.name.size()), control.name.data(), at.left,
                    at.top, at.width, at.height);
    }
}

// As the list does: the designed row height over the designed client height, kept as a
// float share of its client height; a product of 0 is not applied, and the row keeps the
// least height, the designed one.
int rowHeight(int listHeight)
{
    const int designedRow = layout::design::kWindow.listItemHeight;
    const auto share =
        layout::captureItemHeight(designedRow, layout::design::kWindow.caricaSwf.bounds.height - 2 * kListFrame);
    const int scaled = share ? layout::scaledItemHeight(*share, listHeight - 2 * kListFrame) : 0;
    return scaled > 0 ? scaled : designedRow;
}

int usage()
{
    std::fprintf(stderr, "usage: e2e_design [layout WIDTH HEIGHT | known | rowheight LIST_HEIGHT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1) {
        printDesign();
        return 0;
    }
    const std::string_view mode = argv[1];
    if (mode == "layout" && argc == 4) {
        const layout::Size content{std::atoi(argv[2]), std::atoi(argv[3])};
        printInWindow(test::placedControls(test::ContentPanel{}.apply(content)), "");
        return 0;
    }
    if (mode == "known" && argc == 2) {
        for (const test::KnownSize& known : test::kKnownSizes) {
            char lead[32];
            std::snprintf(lead, sizeof lead, "%d %d ", known.content.width, known.content.height);
            printInWindow(known.controls, lead);
        }
        return 0;
    }
    if (mode == "rowheight" && argc == 3) {
        std::printf("%d\n", rowHeight(std::atoi(argv[2])));
        return 0;
    }
    return usage();
}
