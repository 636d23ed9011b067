// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rescalestep.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

namespace quintavo {

class Control;
class Panel;

// Keeps everything inside a panel in proportion to the panel's size. Proportions are
// taken from the layout as designed, the first time the panel's size changes; every
// later size change applies them again, synchronously, inside the size change, while the
// panel is kept from painting so no intermediate layout ever shows.
class ProportionalResizer : public QObject {
    Q_OBJECT

public:
    explicit ProportionalResizer(Panel& panel);

    void setActive(bool active) { m_active = active; }
    // Off: proportions are taken once and never again.
    void setAllowChanges(bool allow) { m_allowChanges = allow; }

    // The design is loaded: its size becomes the reference for the proportions.
    void designLoaded();

    // The rescale pass for the panel's current size.
    void rescale();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Captured {
        QPointer<QWidget> widget;
        Control* control = nullptr;
        resize::Captured proportions;
    };

    void captureNewControls();
    void captureTree(QWidget& parent, bool direct);
    bool isCaptured(const QWidget& widget) const;
    Captured capture(Control& control, bool direct) const;
    void apply(const Captured& captured);

    Panel& m_panel;
    bool m_active = true;
    bool m_allowChanges = false;
    bool m_loading = true;
    QSize m_reference{0, 0};
    std::vector<Captured> m_captured;
};

} // namespace quintavo
