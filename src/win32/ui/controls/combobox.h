// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <span>
#include <string>
#include <string_view>

namespace quintavo::win32 {

// An editable drop-down combo box. Its height follows its font: the box is the font's
// line high plus the frame it was designed with.
class ComboBox : public Control {
public:
    ComboBox(Control* parent, const layout::design::ControlDesign& design, std::span<const std::string_view> items);

    // The text field, as typed or picked.
    std::string text() const;

    void setBounds(const layout::Bounds& bounds) override;
    bool hasItemHeight() const override { return true; }
    // The height of its drop-down rows, which follow its font.
    int itemHeight() const override;
    // Kept, but the drop-down rows follow the font.
    void setItemHeight(int height) override { m_storedItemHeight = height; }
    bool heightFollowsFont() const override { return true; }

protected:
    void fontHeightChanged() override;

private:
    int boxHeight() const;

    int m_frameHeight = 0;
    int m_storedItemHeight = 0;
};

} // namespace quintavo::win32
