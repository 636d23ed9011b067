// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "buttonlook.h"
#include "control.h"
#include "core/layout/focusorder.h"

#include <QAbstractButton>

namespace quintavo {

// A push button with a 3-D or flat frame and a word-wrapped caption. It clicks on a
// mouse release over it, on Space released and on Enter; the arrow keys move the focus
// among the focusable controls beside it.
class Button : public QAbstractButton, public Control {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    void setColor(layout::design::Colour color);
    void setFrame(layout::design::ButtonFrame frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void moveFocusWithinParent(layout::FocusStep step);

    ButtonLook m_look;
};

} // namespace quintavo
