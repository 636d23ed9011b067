// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folderentries.h"

namespace quintavo {

// The list shows regular files that are not hidden: no folder, link to nowhere, device
// or entry the system marks as its own.
[[nodiscard]] bool isListable(platform::EntryKind kind, bool hidden);

} // namespace quintavo
