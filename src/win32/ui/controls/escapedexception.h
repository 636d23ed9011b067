// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace quintavo::win32 {

// How an exception that escaped one of our controls' handlers reaches the application,
// which reports it: this message, sent to the owner of the control's top-level window,
// carries that top-level window in wParam and a pointer to the std::exception_ptr in
// lParam. The UI layer shows no box of its own, and a window with no owner drops it.
inline constexpr UINT kEscapedExceptionMessage = WM_APP + 1;

} // namespace quintavo::win32
