// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/geometry.h"
#include "core/layout/designedlayout.h"

#include <QByteArray>
#include <QString>

namespace quintavo::test {

// A control's name in the designed layout, as Qt names the widget.
inline QString controlName(const layout::design::ControlDesign& control)
{
    return QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
}

// A data row's tag: the control's name, after `prefix` when one is given.
inline QByteArray rowTag(const layout::design::ControlDesign& control, const char* prefix = nullptr)
{
    const QByteArray name = controlName(control).toUtf8();
    return prefix == nullptr ? name : QByteArray(prefix) + ' ' + name;
}

// The designed bounds as Qt gives them.
inline QRect designedRect(const layout::design::ControlDesign& control)
{
    return toRect(control.bounds);
}

} // namespace quintavo::test
