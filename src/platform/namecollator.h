// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quintavo::platform {

// Orders file names as a locale does, letter case ignored, through sort keys: plain
// bytes that compare byte by byte in the locale's order, so a list can keep one for each
// name. ICU on POSIX, LCMapStringEx on Windows.
class NameCollator {
public:
    // The user's collation locale (POSIX: LC_ALL, LC_COLLATE or LANG, the first one set,
    // "C" and "POSIX" giving the Unicode default order; Windows: the user's default).
    NameCollator();
    // A named locale, "es_ES" or "es-ES".
    explicit NameCollator(std::string_view localeName);
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    // The sort key of a file name's bytes, read as the list shows them (a broken
    // sequence as U+FFFD). Valid until the next call.
    [[nodiscard]] std::string_view sortKey(std::string_view fileName);

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace quintavo::platform
