// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the designed window for the end-to-end tests, one line a control:
//   NAME LEFT TOP WIDTH HEIGHT RED,GREEN,BLUE
// (bounds within the parent's client area), then "ItemHeight N", the list's row height.
#include "designedlayout.h"

#include <cstdio>

int main()
{
    using namespace quintavo::design;
    for (const ControlDesign* control : {&kWindow.files, &kWindow.esci, &kWindow.vaiIndietro, &kWindow.caricaSwf,
                                         &kWindow.panel1, &kWindow.rzButton1, &kWindow.rzButton2, &kWindow.installa}) {
        const auto& [left, top, width, height] = control->bounds;
        std::printf("%.*s %d %d %d %d %d,%d,%d\n", static_cast<int>(control->name.size()), control->name.data(), left,
                    top, width, height, control->colour.red, control->colour.green, control->colour.blue);
    }
    std::printf("ItemHeight %d\n", kWindow.listItemHeight);
}
