// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QComboBox>

namespace quintavo {

// An editable drop-down choice. Its height follows its font: a font's cell height plus
// the frame the design gives it, so a layout that sets its bounds sets only the rest.
//
// Its edit field is made just after the box is first drawn, or sooner when the pointer or
// the focus reaches it: making one lays out text with fonts the window does not show,
// which would hold up the window's first frame. Until then the box draws its text as
// the field draws it, and its text is its current choice's.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Designed `height` high with its font: the rest beside a line of the font is its
    // frame, the room the frame and the edit field's margins take, at every font size.
    void setDesignedHeight(int height);

    void setBounds(const layout::Bounds& bounds) override;
    bool hasItemHeight() const override { return true; }
    int itemHeight() const override;
    bool heightFollowsFont() const override { return true; }

    int heightForFont() const;

    // The edit field, made now if it is not there yet.
    QLineEdit& editField();

protected:
    void fontHeightChanged() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The text as the edit field shows it while it rests, with its cursor at the end.
    void paintFieldText(QPainter& painter, const QStyleOptionComboBox& box) const;

    int m_frameHeight = 9;
    bool m_fieldQueued = false;
};

} // namespace quintavo
