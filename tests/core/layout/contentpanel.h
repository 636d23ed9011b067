// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"
#include "core/layout/designscale.h"
#include "core/layout/docking.h"
#include "core/layout/fontmodel.h"
#include "core/layout/resizemath.h"
#include "knownsizes.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quintavo::test {

// What one pass over the main window's content panel leaves on screen, bounds in each
// control's parent.
struct Layout {
    layout::Bounds exitBar;
    layout::Bounds backBar;
    layout::Bounds bottomBar;
    layout::Bounds list;
    int topBarPoints = 0;
    layout::Bounds firstButton;
    int firstButtonPoints = 0;
    layout::Bounds secondButton;
    int secondButtonPoints = 0;
    layout::Bounds comboTarget;
    int comboPoints = 0;
    friend bool operator==(const Layout&, const Layout&) = default;
};

// The content panel played through the arithmetic alone: its designed layout is captured
// once and applied at other content sizes, with the panel's docking (two bars at the top,
// one at the bottom, the list filling the rest, inside a 1-pixel frame) done by the
// docking rule.
class ContentPanel {
public:
    ContentPanel()
        : m_list(captured(layout::captureBounds(kDesigned.projectList.bounds, panelSize())))
        , m_backBar(captured(layout::captureBounds(kDesigned.banner.bounds, panelSize())))
        , m_exitBar(captured(layout::captureBounds(kDesigned.exitPanel.bounds, panelSize())))
        , m_bottomBar(captured(layout::captureBounds(kDesigned.installBar.bounds, panelSize())))
        , m_firstButton(captured(layout::captureBounds(kDesigned.installHint.bounds, bottomBarSize())))
        , m_secondButton(captured(layout::captureBounds(kDesigned.installButton.bounds, bottomBarSize())))
        , m_combo(captured(layout::captureBounds(kDesigned.installerChoice.bounds, bottomBarSize())))
        , m_topBarFont(capturedFont(kDesigned.exitPanel))
        , m_firstButtonFont(capturedFont(kDesigned.installHint))
        , m_secondButtonFont(capturedFont(kDesigned.installButton))
        , m_comboFont(capturedFont(kDesigned.installerChoice))
    {
    }

    Layout apply(layout::Size content) const
    {
        using layout::dock;
        using layout::scaledBounds;
        using layout::scaledPoints;
        // Docked bars keep only their computed heights.
        const std::vector<layout::Bounds> docked =
            dock({1, 1, content.width - 2, content.height - 2},
                 {{kDesigned.exitPanel.dock, scaledBounds(m_exitBar, content)},
                  {kDesigned.banner.dock, scaledBounds(m_backBar, content)},
                  {kDesigned.installBar.dock, scaledBounds(m_bottomBar, content)},
                  {kDesigned.projectList.dock, scaledBounds(m_list, content)}});

        Layout layout;
        layout.exitBar = docked[0];
        layout.backBar = docked[1];
        layout.bottomBar = docked[2];
        layout.list = docked[3];
        layout.topBarPoints = scaledPoints(m_topBarFont, sizeOf(layout.exitBar));

        const layout::Size bottomClient = sizeOf(layout.bottomBar);
        layout.firstButton = scaledBounds(m_firstButton, bottomClient);
        layout.firstButtonPoints = scaledPoints(m_firstButtonFont, sizeOf(layout.firstButton));
        layout.secondButton = scaledBounds(m_secondButton, bottomClient);
        layout.secondButtonPoints = scaledPoints(m_secondButtonFont, sizeOf(layout.secondButton));
        layout.comboTarget = scaledBounds(m_combo, bottomClient);
        layout.comboPoints = scaledPoints(m_comboFont, sizeOf(layout.comboTarget));
        return layout;
    }

    layout::Bounds computedList(layout::Size content) const { return layout::scaledBounds(m_list, content); }
    layout::Bounds computedBackBar(layout::Size content) const { return layout::scaledBounds(m_backBar, content); }
    layout::Bounds computedExitBar(layout::Size content) const { return layout::scaledBounds(m_exitBar, content); }
    layout::Bounds computedBottomBar(layout::Size content) const { return layout::scaledBounds(m_bottomBar, content); }

private:
    static constexpr const layout::design::WindowDesign& kDesigned = layout::design::kWindow;

    static constexpr layout::Size sizeOf(const layout::Bounds& b) { return {b.width, b.height}; }
    static layout::Size panelSize() { return sizeOf(kDesigned.contentPanel.bounds); }
    static layout::Size bottomBarSize() { return sizeOf(kDesigned.installBar.bounds); }

    template <typename Proportions>
    static Proportions captured(const std::optional<Proportions>& proportions)
    {
        if (!proportions)
            throw std::logic_error("the designed layout has a side of 0");
        return *proportions;
    }

    // The control's own font at the designed resolution, in points, on its designed size.
    static layout::FontProportions capturedFont(const layout::design::ControlDesign& control)
    {
        return captured(layout::captureFont(layout::pointsFromPixelHeight(control.font.height, layout::kDesignPixelsPerInch),
                                            sizeOf(control.bounds)));
    }

    layout::BoundsProportions m_list;
    layout::BoundsProportions m_backBar;
    layout::BoundsProportions m_exitBar;
    layout::BoundsProportions m_bottomBar;
    layout::BoundsProportions m_firstButton;
    layout::BoundsProportions m_secondButton;
    layout::BoundsProportions m_combo;
    layout::FontProportions m_topBarFont;
    layout::FontProportions m_firstButtonFont;
    layout::FontProportions m_secondButtonFont;
    layout::FontProportions m_comboFont;
};

// The layout's controls in the order of the known-sizes table, 0 points for the fonts the
// arithmetic does not scale (the bottom bar's and the list's).
inline std::array<KnownControl, 7> placedControls(const Layout& layout)
{
    return {{{"exitPanel", layout.exitBar, layout.topBarPoints},
             {"banner", layout.backBar, layout.topBarPoints},
             {"installBar", layout.bottomBar, 0},
             {"projectList", layout.list, 0},
             {"installHint", layout.firstButton, layout.firstButtonPoints},
             {"installButton", layout.secondButton, layout.secondButtonPoints},
             {"installerChoice", layout.comboTarget, layout.comboPoints}}};
}

} // namespace quintavo::test
