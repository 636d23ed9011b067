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
    resize::Bounds exitBar;
    resize::Bounds backBar;
    resize::Bounds bottomBar;
    resize::Bounds list;
    int topBarPoints = 0;
    resize::Bounds firstButton;
    int firstButtonPoints = 0;
    resize::Bounds secondButton;
    int secondButtonPoints = 0;
    resize::Bounds comboTarget;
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
        : m_list(captured(resize::captureBounds(kDesigned.caricaSwf.bounds, panelSize())))
        , m_backBar(captured(resize::captureBounds(kDesigned.vaiIndietro.bounds, panelSize())))
        , m_exitBar(captured(resize::captureBounds(kDesigned.esci.bounds, panelSize())))
        , m_bottomBar(captured(resize::captureBounds(kDesigned.panel1.bounds, panelSize())))
        , m_firstButton(captured(resize::captureBounds(kDesigned.rzButton1.bounds, bottomBarSize())))
        , m_secondButton(captured(resize::captureBounds(kDesigned.rzButton2.bounds, bottomBarSize())))
        , m_combo(captured(resize::captureBounds(kDesigned.installa.bounds, bottomBarSize())))
        , m_topBarFont(capturedFont(kDesigned.esci))
        , m_firstButtonFont(capturedFont(kDesigned.rzButton1))
        , m_secondButtonFont(capturedFont(kDesigned.rzButton2))
        , m_comboFont(capturedFont(kDesigned.installa))
    {
    }

    Layout apply(resize::Size content) const
    {
        using resize::scaledBounds;
        using resize::scaledPoints;
        // Docked bars keep only their computed heights.
        const std::vector<resize::Bounds> docked =
            dock({1, 1, content.width - 2, content.height - 2},
                 {{kDesigned.esci.dock, scaledBounds(m_exitBar, content)},
                  {kDesigned.vaiIndietro.dock, scaledBounds(m_backBar, content)},
                  {kDesigned.panel1.dock, scaledBounds(m_bottomBar, content)},
                  {kDesigned.caricaSwf.dock, scaledBounds(m_list, content)}});

        Layout layout;
        layout.exitBar = docked[0];
        layout.backBar = docked[1];
        layout.bottomBar = docked[2];
        layout.list = docked[3];
        layout.topBarPoints = scaledPoints(m_topBarFont, sizeOf(layout.exitBar));

        const resize::Size bottomClient = sizeOf(layout.bottomBar);
        layout.firstButton = scaledBounds(m_firstButton, bottomClient);
        layout.firstButtonPoints = scaledPoints(m_firstButtonFont, sizeOf(layout.firstButton));
        layout.secondButton = scaledBounds(m_secondButton, bottomClient);
        layout.secondButtonPoints = scaledPoints(m_secondButtonFont, sizeOf(layout.secondButton));
        layout.comboTarget = scaledBounds(m_combo, bottomClient);
        layout.comboPoints = scaledPoints(m_comboFont, sizeOf(layout.comboTarget));
        return layout;
    }

    resize::Bounds computedList(resize::Size content) const { return resize::scaledBounds(m_list, content); }
    resize::Bounds computedBackBar(resize::Size content) const { return resize::scaledBounds(m_backBar, content); }
    resize::Bounds computedExitBar(resize::Size content) const { return resize::scaledBounds(m_exitBar, content); }
    resize::Bounds computedBottomBar(resize::Size content) const { return resize::scaledBounds(m_bottomBar, content); }

private:
    static constexpr const design::WindowDesign& kDesigned = design::kWindow;

    static constexpr resize::Size sizeOf(const resize::Bounds& b) { return {b.width, b.height}; }
    static resize::Size panelSize() { return sizeOf(kDesigned.files.bounds); }
    static resize::Size bottomBarSize() { return sizeOf(kDesigned.panel1.bounds); }

    template <typename Proportions>
    static Proportions captured(const std::optional<Proportions>& proportions)
    {
        if (!proportions)
            throw std::logic_error("the designed layout has a side of 0");
        return *proportions;
    }

    // The control's own font at the designed resolution, in points, on its designed size.
    static resize::FontProportions capturedFont(const design::ControlDesign& control)
    {
        return captured(resize::captureFont(pointsFromPixelHeight(control.font.height, kDesignPixelsPerInch),
                                            sizeOf(control.bounds)));
    }

    resize::BoundsProportions m_list;
    resize::BoundsProportions m_backBar;
    resize::BoundsProportions m_exitBar;
    resize::BoundsProportions m_bottomBar;
    resize::BoundsProportions m_firstButton;
    resize::BoundsProportions m_secondButton;
    resize::BoundsProportions m_combo;
    resize::FontProportions m_topBarFont;
    resize::FontProportions m_firstButtonFont;
    resize::FontProportions m_secondButtonFont;
    resize::FontProportions m_comboFont;
};

// The layout's controls in the order of the known-sizes table, 0 points for the fonts the
// arithmetic does not scale (the bottom bar's and the list's).
inline std::array<KnownControl, 7> placedControls(const Layout& layout)
{
    return {{{"Esci", layout.exitBar, layout.topBarPoints},
             {"VaiIndietro", layout.backBar, layout.topBarPoints},
             {"Panel1", layout.bottomBar, 0},
             {"CaricaSwf", layout.list, 0},
             {"RzButton1", layout.firstButton, layout.firstButtonPoints},
             {"RzButton2", layout.secondButton, layout.secondButtonPoints},
             {"Installa", layout.comboTarget, layout.comboPoints}}};
}

} // namespace quintavo::test
