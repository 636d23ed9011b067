// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/panel.h"
#include "proportionalresizer.h"

namespace quintavo {

// A panel that keeps its contents in proportion to its own size.
class ResizerPanel : public Panel {
    Q_OBJECT

public:
    explicit ResizerPanel(QWidget* parent = nullptr)
        : Panel(parent)
        , m_resizer(new ProportionalResizer(*this))
    {
    }

    ProportionalResizer& resizer() { return *m_resizer; }

private:
    ProportionalResizer* m_resizer; // a child QObject, owned by the panel
};

} // namespace quintavo
