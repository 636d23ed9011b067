// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace quintavo {

// What the command line asks for before any window opens: the help ("--help") or the
// version ("--version"), whichever comes first, as the text for standard output; nothing
// when the window is to open. Arguments after "--", and all others, are left to Qt, which
// takes its own (-platform, -display and the like) as before.
[[nodiscard]] std::optional<std::string> commandLineAnswer(int argc, const char* const* argv);

// Writes `answer` to standard output: 0 once written, else 1 with one line on standard
// error (a full disk, a closed pipe).
[[nodiscard]] int printAnswer(const std::string& answer);

} // namespace quintavo
