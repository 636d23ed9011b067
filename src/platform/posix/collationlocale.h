// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo::platform {

// The collation locale from LC_ALL, LC_COLLATE or LANG, the first one set, without its
// encoding or modifier ("es_ES.UTF-8" and "ca_ES@valencia" name "es_ES" and "ca_ES").
// "C", "POSIX" or none at all give "en": the Unicode default order, not character codes.
[[nodiscard]] std::string userCollationLocale();

} // namespace quintavo::platform
