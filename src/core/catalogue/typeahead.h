// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/folderrows.h"

#include <chrono>
#include <string>
#include <string_view>

namespace quintavo {

// Typing in the project list selects a row by the start of its name, as a list of strings
// does. Characters typed less than kInterval apart make one prefix; the list goes to the
// next row, wrapping round, whose name starts with it, letter case ignored. A first
// character looks past the selected row, so typing it again moves on to the next row
// with that letter; a longer prefix may still fit the selected row, which then stays.
// When no row fits, the selection stays too. A move raises the list's choice, as a move
// by any other key does.
class TypeAhead {
public:
    static constexpr std::chrono::milliseconds kInterval{400};

    // A key's text types into the list: one printable character, space included.
    [[nodiscard]] static bool types(std::string_view text);

    // `text` typed at `at` (the key's time on the front end's clock) in a list of `rows`
    // with `selectedRow` selected (-1 for none): the row to select and raise as a choice,
    // or -1 when the selection stays.
    [[nodiscard]] int typed(std::string_view text, std::chrono::milliseconds at, const FolderRows& rows, int selectedRow);

private:
    std::string m_typed; // the prefix typed so far
    std::chrono::milliseconds m_lastTyped{};
};

} // namespace quintavo
