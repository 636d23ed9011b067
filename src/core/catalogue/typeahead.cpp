// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/typeahead.h"

#include "platform/nameprefix.h"

namespace quintavo {

namespace {

// Gathers keystrokes into a prefix and searches the rows circularly from the selection for a name
// that starts with it.
constexpr int kNoRow = -1;

} // namespace

bool TypeAhead::types(std::string_view text)
{
    // Control characters (a Ctrl+letter, Delete, Backspace, Enter) are keys, not letters.
    return !text.empty() && static_cast<unsigned char>(text.front()) >= 0x20 && text.front() != 0x7F;
}

int TypeAhead::typed(std::string_view text, std::chrono::milliseconds at, const FolderRows& rows, int selectedRow)
{
    const auto since = at - m_lastTyped;
    // A time earlier than the last key also starts a new prefix; a gap of exactly 400 ms still
    // extends it.
    if (m_typed.empty() || since < std::chrono::milliseconds{0} || since > kInterval)
        m_typed.clear();
    m_lastTyped = at;
    m_typed += text;

    const auto total = static_cast<int>(rows.size());
    if (total == 0)
        return kNoRow;
    const bool firstCharacter = m_typed.size() == text.size();
    // With row 2 of 5 selected, a first character tries 3, 4, 0, 1, 2; a longer prefix starts at
    // 2.
    const int start = selectedRow == kNoRow ? 0 : (firstCharacter ? selectedRow + 1 : selectedRow);
    for (int step = 0; step < total; ++step) {
        const int row = (start + step) % total;
        if (platform::startsWithIgnoringCase(rows.name(static_cast<std::size_t>(row)), m_typed))
            return row == selectedRow ? kNoRow : row;
    }
    return kNoRow;
}

} // namespace quintavo
