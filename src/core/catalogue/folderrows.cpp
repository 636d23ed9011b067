// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderrows.h"

#include "platform/namecollator.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace quintavo {

std::string_view FolderRows::name(std::size_t row) const
{
    return m_rows[row].name();
}

namespace {

std::size_t slotOf(std::string_view name, std::size_t slotCount)
{
    return std::hash<std::string_view> {}(name) & (slotCount - 1);
}

} // namespace

FolderRowsBuilder::FolderRowsBuilder(platform::NameCollator& collator, const FolderRows& known)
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
        m_knownSlots[slot] = static_cast<std::uint32_t>(row + 1);
    }
}

std::uint32_t FolderRowsBuilder::knownRow(std::string_view name) const
{
    if (m_knownSlots.empty())
        return kNotKnown;
    for (std::size_t slot = slotOf(name, m_knownSlots.size()); m_knownSlots[slot] != 0;
         slot = (slot + 1) & (m_knownSlots.size() - 1)) {
        const std::uint32_t row = m_knownSlots[slot] - 1;
        if (m_known.m_rows[row].name() == name)
            return row;
    }
    return kNotKnown;
}

void FolderRowsBuilder::add(std::string_view name)
{
    const std::uint32_t known = knownRow(name);
    m_allKnown = m_allKnown && known != kNotKnown;
    if (m_allKnown)
        m_knownRows.push_back(known);
    const std::string_view key = known != kNotKnown ? m_known.m_rows[known].key() : m_collator.sortKey(name);
    char* bytes = m_rows.m_bytes.allocate(name.size() + key.size());
    std::copy(key.begin(), key.end(), std::copy(name.begin(), name.end(), bytes));
    m_rows.m_rows.push_back(
        {bytes, static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(key.size())});
}

bool FolderRowsBuilder::placeInKnownOrder()
{
    auto& rows = m_rows.m_rows;
    if (m_known.empty() || !m_allKnown || rows.size() != m_known.size())
        return false;
    std::vector<FolderRows::Row> placed(rows.size());
    std::vector<bool> taken(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A name read twice leaves a known row empty: the order is then sorted anew.
        if (taken[m_knownRows[row]])
            return false;
        taken[m_knownRows[row]] = true;
        placed[m_knownRows[row]] = rows[row];
    }
    rows = std::move(placed);
    return true;
}

FolderRows FolderRowsBuilder::finish() &&
{
    if (placeInKnownOrder())
        return std::move(m_rows);
    std::sort(m_rows.m_rows.begin(), m_rows.m_rows.end(), [](const FolderRows::Row& left, const FolderRows::Row& right) {
        const int order = left.key().compare(right.key());
        return order != 0 ? order < 0 : left.name() < right.name();
    });
    return std::move(m_rows);
}

} // namespace quintavo
