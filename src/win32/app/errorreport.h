// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace quintavo::win32 {

// The one place an escaped exception becomes the error report box: the application
// title, the message with its full stop, the stop icon and one OK button; `owner` is
// disabled while it shows. Call it only from inside a catch block. Never throws.
void reportEscapedException(HWND owner) noexcept;

} // namespace quintavo::win32
