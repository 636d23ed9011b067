// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/layoutnode.h"

#include <vector>

namespace quintavo::layout {

// Keeps everything inside a container in proportion to the container's client size.
// Proportions are taken from the layout as designed, at the first size change after the
// design is loaded: the container's direct children against the size it was designed at,
// every deeper control against its own container's client size then. A control that
// appears later is taken at the pass that first finds it. Every size change then docks
// the container's children and applies each control's proportions in turn, depth first
// in creation order, so a container is sized before its contents, each control inside a
// change scope of its own and all of them inside one of the container's, so it draws once.
class RescalePass {
public:
    explicit RescalePass(LayoutNode& container);

    // The design is loaded: the container's client size becomes the reference the
    // proportions are taken against. Until then a size change only docks.
    void designLoaded();

    // The pass for the container's current client size. A size the last pass or the
    // design left already has everything in place, so it changes nothing.
    void rescale();

    // A control the pass found, and the container it sits in.
    struct Found {
        LayoutNode* node = nullptr;
        LayoutNode* container = nullptr;
    };

private:
    struct Entry {
        LayoutNode* node = nullptr;
        Captured proportions;
    };

    void captureNew(const std::vector<Found>& found);

    LayoutNode& m_container;
    bool m_loading = true;
    Size m_reference;
    std::vector<Entry> m_entries;
};

// Scales a design drawn at 96 pixels per inch for the resolution of the screen `root` is
// on, as the window is built: when the window font's text height there differs from the
// designed 13 pixels, the bounds, font height and list row height of `root` and of every
// control inside it are scaled by that height over 13. The root then docks its children
// anew.
void scaleDesignForScreen(LayoutNode& root);

} // namespace quintavo::layout
