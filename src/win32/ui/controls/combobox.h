// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <span>
#include <string>
#include <string_view>

namespace quintavo::win32 {

// An editable drop-down combo box. Its height follows its font: the box is the font's
// line high plus the frame it was designed with. The system lays the box out anew for
// each new font and field height, so within a change it gets them once, at the end;
// meanwhile it answers with the height it will have.
class ComboBox : public Control {
public:
    ComboBox(Control* parent, const layout::design::ControlDesign& design, std::span<const std::string_view> items);

    // The text field, as typed or picked.
    std::string text() const;

    layout::Bounds bounds() const override;
    void setBounds(const layout::Bounds& bounds) override;
    layout::Size clientSize() const override;
    bool hasItemHeight() const override { return true; }
    // The height of its drop-down rows, which follow its font whatever height it is set.
    int itemHeight() const override;
    bool heightFollowsFont() const override { return true; }

protected:
    void fontHeightChanged() override;
    bool fontWaitsForChangeEnd() const override { return true; }
    void changeEnded() override;

private:
    int boxHeight() const;
    // The box's height for its font, as its field is given once the font is shown.
    int boxHeightForFont() const;
    // Brings the whole box to the height its font asks for.
    void fitBoxToFont();

    int m_frameHeight = 0;
    // The box's height less its field's, as the system draws it.
    int m_fieldBorder = 0;
    // The font changed during the change: the box has yet to be fitted to it.
    bool m_fitPending = false;
};

} // namespace quintavo::win32
