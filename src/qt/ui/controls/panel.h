// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "core/catalogue/rowclick.h"
#include "core/layout/dockstack.h"

#include <QColor>
#include <QWidget>

namespace quintavo {

// A coloured panel with bevels and a one-line centred caption. It docks the children
// that ask for it, at once whenever its size or a docked child's bounds change.
class Panel : public QWidget, public Control {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setBevels(layout::design::Bevel outer, layout::design::Bevel inner);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

    // Inside its bevels: where children dock and the caption is centred.
    QRect dockingArea() const;
    void realign() override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color = Qt::lightGray;
    layout::design::Bevel m_outer = layout::design::Bevel::None;
    layout::design::Bevel m_inner = layout::design::Bevel::None;
    QString m_caption;
    // A click is a press and its release on the panel, as on one of the list's rows.
    RowClick m_click;
    layout::DockStack m_docked;
};

} // namespace quintavo
