// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QComboBox>

namespace quintavo {

// An editable drop-down choice. Its height follows its font: a font's cell height plus
// the frame the design gives it, so a layout that sets its bounds sets only the rest.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // The room the frame and the edit field's margins take beside a line of the font.
    void setFrameHeight(int frameHeight);

    void setBounds(const QRect& bounds) override;
    bool hasItemHeight() const override { return true; }
    int itemHeight() const override;
    bool heightFollowsFont() const override { return true; }

    int heightForFont() const;

protected:
    void fontHeightChanged() override;

private:
    int m_frameHeight = 9;
};

} // namespace quintavo
