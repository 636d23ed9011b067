// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rescalestep.h"

#include <vector>

namespace quintavo::win32 {

class Control;
class Panel;

// Keeps everything inside a panel in proportion to the panel's size. Proportions are
// taken from the layout as designed, the first time the panel's size changes after the
// design is loaded; every later size change applies them again, inside the size change,
// while the panel draws nothing, and the panel is then drawn once.
class ProportionalResizer {
public:
    explicit ProportionalResizer(Panel& panel);

    // The design is loaded: its size becomes the reference for the proportions.
    void designLoaded();
    resize::Size referenceSize() const { return m_reference; }

    // The rescale pass for the panel's current size.
    void rescale();

private:
    struct Captured {
        Control* control = nullptr;
        resize::Captured proportions;
    };

    void captureTree(Control& parent, bool direct);
    Captured capture(Control& control, bool direct) const;
    void apply(const Captured& captured);

    Panel& m_panel;
    bool m_loading = true;
    bool m_captured = false;
    resize::Size m_reference{0, 0};
    std::vector<Captured> m_controls;
};

} // namespace quintavo::win32
