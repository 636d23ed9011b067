// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace quintavo::layout::design {

// The window's controls as a front end keeps them, made by one loop over the creation
// order: the front end's base class of its controls, and its class for each kind.
template <typename Control, typename ResizerPanel, typename Panel, typename List, typename Button, typename Combo>
class WindowControls {
public:
    // Each the control made from the row of kWindow of the same name.
    ResizerPanel* contentPanel = nullptr;
    List* projectList = nullptr;
    Panel* banner = nullptr;
    Panel* exitPanel = nullptr;
    Panel* installBar = nullptr;
    Button* installHint = nullptr;
    Button* installButton = nullptr;
    Combo* installerChoice = nullptr;

protected:
    // Makes each control in creation order by `make(kind, parent, row)`, which returns the
    // control of that kind it made inside `parent` (none: the window itself) from the
    // designed row.
    template <typename Make>
    void makeControls(Make make)
    {
        for (std::size_t i = 0; i < kCreationOrder.size(); ++i) {
            const CreatedControl& created = kCreationOrder[i];
            Control* parent = created.parent != nullptr ? &controlFor(*created.parent) : nullptr;
            m_made[i] = &make(created.kind, parent, *created.control);
        }
        contentPanel = &made<ResizerPanel>(kWindow.contentPanel);
        projectList = &made<List>(kWindow.projectList);
        banner = &made<Panel>(kWindow.banner);
        exitPanel = &made<Panel>(kWindow.exitPanel);
        installBar = &made<Panel>(kWindow.installBar);
        installHint = &made<Button>(kWindow.installHint);
        installButton = &made<Button>(kWindow.installButton);
        installerChoice = &made<Combo>(kWindow.installerChoice);
    }

    // The control made from one row of the designed layout.
    Control& controlFor(const ControlDesign& designed) const
    {
        Control* control = m_made[creationIndex(designed)];
        if (control == nullptr)
            throw std::logic_error(std::string(designed.name) + " is used before it is made");
        return *control;
    }

private:
    template <typename Made>
    Made& made(const ControlDesign& designed) const
    {
        return dynamic_cast<Made&>(controlFor(designed));
    }

    std::array<Control*, kCreationOrder.size()> m_made{};
};

} // namespace quintavo::layout::design
