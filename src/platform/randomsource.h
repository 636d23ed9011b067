// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

namespace quintavo::platform {

// Fills `bytes` from the system's cryptographic random source (getrandom on Linux,
// BCryptGenRandom on Windows); false when the system could not, and then `bytes` must not
// be used.
[[nodiscard]] bool fillRandom(std::span<std::byte> bytes);

} // namespace quintavo::platform
