// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nameprefix.h"

#include <unicode/unistr.h>

namespace quintavo::platform {

namespace {

// Compares a name's start with a prefix after full case folding of both, so "STRASSE" starts with
// "straß", which folds to "strass".
icu::UnicodeString folded(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))).foldCase();
}

} // namespace

bool startsWithIgnoringCase(std::string_view name, std::string_view prefix)
{
    return folded(name).startsWith(folded(prefix));
}

} // namespace quintavo::platform
