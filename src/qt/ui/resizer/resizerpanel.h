// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/panel.h"

#include "core/layout/rescalepass.h"

namespace quintavo {

// A panel that keeps its contents in proportion to its own size, synchronously, inside
// the size change, while it is kept from painting so no intermediate layout ever shows.
class ResizerPanel : public Panel {
    Q_OBJECT

public:
    explicit ResizerPanel(QWidget* parent = nullptr)
        : Panel(parent)
    {
    }

    layout::RescalePass& resizer() { return m_resizer; }
    bool rescalesOwnContents() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        m_resizer.rescale();
        Panel::resizeEvent(event);
    }

    void changeBegun() override
    {
        m_wasPainting = updatesEnabled();
        setUpdatesEnabled(false);
    }

    void changeEnded() override { setUpdatesEnabled(m_wasPainting); }

private:
    layout::RescalePass m_resizer{*this};
    bool m_wasPainting = true;
};

} // namespace quintavo
