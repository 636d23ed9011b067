// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// A message gains a full stop when it is not empty and its last character comes after
// "." in code order: one ending in a letter, a digit or any character beyond ASCII gains
// one; one ending in ".", "!", ")" or a blank does not.
[[nodiscard]] std::string withFullStop(std::string message);

} // namespace quintavo
