// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlnode.h"
#include "core/layout/docking.h"

#include <QCursor>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace quintavo {

// The font a control's layout stores: a family, a signed pixel height (negative: the
// character height; positive: the cell height) and a weight.
struct FontSpec {
    QString family = QStringLiteral("Courier New");
    int height = -12;
    bool bold = false;
};

// What the layout rules need of each of our controls, on top of the widget it is. The
// font is kept as its stored height, since a Qt font cannot say whether a height was
// asked for as a character or as a cell height.
class Control {
public:
    explicit Control(QWidget& self);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& widget() { return m_self; }
    const QWidget& widget() const { return m_self; }
    // The control as the layout rules see it.
    layout::LayoutNode& node() { return m_node; }

    layout::Align align() const { return m_align; }
    void setAlign(layout::Align align);

    // Sets the bounds; a docked control then has its parent redo the docking at once.
    virtual void setBounds(const QRect& bounds);
    // Docks the children that ask for it; a plain control has none.
    virtual void realign() {}
    // A container that keeps its own contents in proportion.
    virtual bool rescalesOwnContents() const { return false; }

    // The area inside the control's own frame that its contents use.
    virtual QSize clientSize() const;

    const FontSpec& fontSpec() const { return m_font; }
    void setFontSpec(const FontSpec& font);
    int fontHeight() const { return m_font.height; }
    void setFontHeight(int height);
    int fontPoints() const;
    // The cell height of the font its FontSpec stands for: within a change, too, before the
    // widget has taken that font.
    int fontCellHeight() const;
    void setFontPoints(int points);
    int pixelsPerInch() const;

    // List kinds keep an item height; others have none.
    virtual bool hasItemHeight() const { return false; }
    virtual int itemHeight() const { return 0; }
    virtual void setItemHeight(int) {}

    // A combo box's height follows its font.
    virtual bool heightFollowsFont() const { return false; }

    virtual void setControlCursor(const QCursor& cursor);

    // Changes made between these calls count as one: a list that would re-read its folder
    // for a new font and again for a new row height reads it once, at the end, and the
    // widget takes its new font once, at the end.
    void beginChange();
    void endChange();

protected:
    // Called after the font height changed. Within a change the widget still has its
    // old font, so measures are taken with fontCellHeight().
    virtual void fontHeightChanged() {}
    // Called when the outermost change begins, and when it has ended.
    virtual void changeBegun() {}
    virtual void changeEnded() {}
    bool isChanging() const { return m_change.active(); }

private:
    QWidget& m_self;
    ControlNode m_node{*this};
    layout::Align m_align = layout::Align::None;
    FontSpec m_font;
    layout::ChangeNesting m_change;
    bool m_fontPending = false; // the widget is to take m_font when the change ends
};

// The control behind a widget, when the widget is one of ours.
Control* controlOf(QWidget* widget);

} // namespace quintavo
