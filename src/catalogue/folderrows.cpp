// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderrows.h"

#include "namecollator.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace quintavo {

// Builds sorted rows of file names with their collation keys, taking keys from an earlier set of
// rows where the name is already there. The constructor indexes the known rows in a hash table,
// add stores each name with its key, and finish sorts the rows and hands them over.
std::string_view FolderRows::name(std::size_t row) const
{
    return m_rows[row].name();
}

namespace {

std::size_t slotOf(std::string_view name, std::size_t slotCount)
{
    // The mask replaces a remainder, which works only while slotCount is a power of two.
    return std::hash<std::string_view> {}(name) & (slotCount - 1);
}

} // namespace

FolderRowsBuilder::FolderRowsBuilder(NameCollator& collator, const FolderRows& known)
    : m_collator(collator)
    , m_known(known)
{
    if (known.empty())
        return;
    // At most half full, so a look-up rarely probes more than a slot or two.
    m_knownSlots.resize(std::bit_ceil(known.size() * 2));
    for (std::size_t row = 0; row < known.size(); ++row) {
        std::size_t slot = slotOf(known.name(row), m_knownSlots.size());
        while (m_knownSlots[slot] != 0)
            slot = (slot + 1) & (m_knownSlots.size() - 1);
        // Slots hold the row plus one, as 0 marks an empty slot.
        m_knownSlots[slot] = static_cast<std::uint32_t>(row + 1);
    }
}

std::optional<std::string_view> FolderRowsBuilder::knownKey(std::string_view name) const
{
    if (m_knownSlots.empty())
        return std::nullopt;
    // The probe ends at an empty slot, and the half-full table guarantees one: 5 rows get 16
    // slots.
    for (std::size_t slot = slotOf(name, m_knownSlots.size()); m_knownSlots[slot] != 0;
         slot = (slot + 1) & (m_knownSlots.size() - 1)) {
        const FolderRows::Row& row = m_known.m_rows[m_knownSlots[slot] - 1];
        if (row.name() == name)
            return row.key();
    }
    return std::nullopt;
}

void FolderRowsBuilder::add(std::string_view name)
{
    const auto known = knownKey(name);
    const std::string_view key = known ? *known : m_collator.sortKey(name);
    // The key may lie in the collator's reused buffer, so it is copied at once, right behind the
    // name.
    char* bytes = m_rows.m_bytes.allocate(name.size() + key.size());
    std::copy(key.begin(), key.end(), std::copy(name.begin(), name.end(), bytes));
    m_rows.m_rows.push_back(
        {bytes, static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(key.size())});
}

FolderRows FolderRowsBuilder::finish() &&
{
    std::sort(m_rows.m_rows.begin(), m_rows.m_rows.end(), [](const FolderRows::Row& left, const FolderRows::Row& right) {
        // Names with equal keys fall back to byte order, which keeps the result independent of the
        // order of adding.
        const int order = left.key().compare(right.key());
        return order != 0 ? order < 0 : left.name() < right.name();
    });
    return std::move(m_rows);
}

} // namespace quintavo
