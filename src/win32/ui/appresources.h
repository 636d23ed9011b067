// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::win32 {

// The application icon's resource name, as quintavo.rc declares it.
inline constexpr wchar_t kMainIcon[] = L"MAINICON";

} // namespace quintavo::win32
