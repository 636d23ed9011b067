// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/listingrules.h"

namespace quintavo {

// Admits an entry by kind, then still drops a hidden regular file.
bool isListable(platform::EntryKind kind, bool hidden)
{
    return kind == platform::EntryKind::File && !hidden;
}

} // namespace quintavo
