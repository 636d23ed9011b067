// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"
#include "core/layout/designedlayout.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace quintavo::win32 {

// The name a list's row shows, by its number from 0.
using RowName = std::function<std::wstring(std::size_t row)>;

// Makes the control's window answer screen readers with the role and name the layout
// table gives it: a name left empty in the table is the window's text as it is when
// asked; a list's rows are named by `rowName`; a push button's default action clicks it.
// Everything else is the system's standard answer for the window. Lasts as long as the
// window.
void describeForScreenReaders(Control& control, const layout::design::AccessibleDesign& described,
                              RowName rowName = {});

} // namespace quintavo::win32
