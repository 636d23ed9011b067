// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/layout/designedlayout.h"

#include <QAccessible>

class QWidget;

namespace quintavo {

class Panel;

// How a panel shows itself to screen readers: as a pane by default, as text for a banner,
// as a button that can be pressed for a panel that acts on a click. Its name is its
// caption, so it follows the caption.
void setAccessibleRole(Panel& panel, QAccessible::Role role);

// Gives `widget` the role and name the layout table has for it. Qt's own controls already
// have their roles; a panel takes its role here.
void describeForScreenReaders(QWidget& widget, const layout::design::AccessibleDesign& described);

} // namespace quintavo
