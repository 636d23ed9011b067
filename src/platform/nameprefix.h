// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quintavo::platform {

// A file name, read as the list shows it (a broken sequence as U+FFFD), starts with
// `prefix`, letter case ignored as the system ignores it: "Ñandú.zip" starts with "ña".
// ICU's case folding on POSIX, CompareStringOrdinal on Windows.
bool startsWithIgnoringCase(std::string_view name, std::string_view prefix);

} // namespace quintavo::platform
