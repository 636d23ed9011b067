// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/controladapter.h"

#include <QCursor>

class QWidget;

namespace quintavo {

// One of our controls: the widget it is, and the primitives the core's control adapter
// decides over (where the widget is, moving it, its font, the control it sits in). The
// widget takes a new font once a change has ended: a combo box passes through cell
// heights it never shows, and each costs Qt a search among font sizes.
class Control : public layout::ControlAdapter {
public:
    explicit Control(QWidget& self);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& widget() { return m_self; }
    const QWidget& widget() const { return m_self; }

    layout::Bounds bounds() const override;
    void place(const layout::Bounds& bounds) override;
    // The area inside the control's own frame that its contents use.
    layout::Size clientSize() const override;
    std::vector<LayoutNode*> childNodes() override;
    int pixelsPerInch() const override;

    // The cell height of the font the layout keeps: within a change, too, before the
    // widget has taken that font.
    int fontCellHeight() const;

    virtual void setControlCursor(const QCursor& cursor);

protected:
    LayoutNode* dockingHost() const override;
    void showFont() override;
    bool fontWaitsForChangeEnd() const override { return true; }

private:
    QWidget& m_self;
};

// The control behind a widget, when the widget is one of ours.
Control* controlOf(QWidget* widget);

} // namespace quintavo
