// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folderentries.h"

#include <functional>
#include <string>
#include <string_view>

namespace quintavo {

// The list shows regular files that are not hidden: no folder, link to nowhere, device
// or entry the system marks as its own.
bool isListable(platform::EntryKind kind, bool hidden);

// Calls `onEntry` once for each entry of `folder` (never "." or "..") whose name fits a
// pattern of `mask`; false when the folder cannot be opened. Only a matching entry's kind
// is ever worked out.
bool forEachMatchingEntry(const std::string& folder, std::string_view mask,
                          const std::function<void(const platform::FolderEntry&)>& onEntry);

} // namespace quintavo
