// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nameprefix.h"

#include "platform/widetext.h"

#include <windows.h>

namespace quintavo::platform {

// Compares the two as UTF-16, ignoring case by fixed rules and not the user's locale; the size
// check comes first because the comparison reads as many units of the name as the prefix has.
bool startsWithIgnoringCase(std::string_view name, std::string_view prefix)
{
    const std::wstring wideName = toWide(name);
    const std::wstring widePrefix = toWide(prefix);
    return wideName.size() >= widePrefix.size()
           && CompareStringOrdinal(wideName.c_str(), static_cast<int>(widePrefix.size()), widePrefix.c_str(),
                                   static_cast<int>(widePrefix.size()), TRUE)
                  == CSTR_EQUAL;
}

} // namespace quintavo::platform
