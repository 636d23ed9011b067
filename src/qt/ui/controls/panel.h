// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bevel.h"
#include "control.h"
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
    void setBevels(BevelStyle outer, BevelStyle inner);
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
    BevelStyle m_outer = BevelStyle::None;
    BevelStyle m_inner = BevelStyle::None;
    QString m_caption;
    bool m_pressed = false;
    layout::DockStack m_docked;
};

} // namespace quintavo
