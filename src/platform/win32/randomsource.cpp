// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/randomsource.h"

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>

namespace quintavo::platform {

// Fills the span piece by piece from the system's preferred generator; a refusal returns false
// with earlier pieces already written, and an empty span succeeds.
bool fillRandom(std::span<std::byte> bytes)
{
    while (!bytes.empty()) {
        // BCryptGenRandom counts in ULONG, so one call takes at most 1048576 bytes.
        const ULONG piece = static_cast<ULONG>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), piece,
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
            return false;
        bytes = bytes.subspan(piece);
    }
    return true;
}

} // namespace quintavo::platform
