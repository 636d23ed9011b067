// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/folderrows.h"

#include "platform/namecollator.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

namespace quintavo {

// Stores names as length-prefixed records in a byte arena and puts them in collation order by
// rearranging only their 32-bit places. The builder indexes the known rows by name first, then
// each added name is looked up there and copied into the arena. At the end the known order is
// reused if the names match it one for one; otherwise the rows are sorted in runs and the runs
// merged. Row numbers in the known list link the look-up to the reordering, so that list must stay
// unchanged while the builder works.
std::string_view FolderRows::name(std::size_t row) const
{
    // Read as unsigned so that a size byte above 0x7F does not turn negative: 300 is stored as 44,
    // 1 and read back as 44 + 256.
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.at(m_rows[row]));
    return {reinterpret_cast<const char*>(bytes + 2), static_cast<std::size_t>(bytes[0] | bytes[1] << 8)};
}

bool FolderRows::operator==(const FolderRows& other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t row = 0; row < size(); ++row) {
        if (name(row) != other.name(row))
            return false;
    }
    return true;
}

namespace {

std::size_t slotOf(std::string_view name, std::size_t slotCount)
{
    // The mask stands for a remainder only because the slot count is a power of two.
    return std::hash<std::string_view> {}(name) & (slotCount - 1);
}

// Collation order, then the bytes where the collation holds two names equal.
bool precedes(std::string_view leftKey, std::string_view leftName, std::string_view rightKey,
              std::string_view rightName)
{
    const int order = leftKey.compare(rightKey);
    return order != 0 ? order < 0 : leftName < rightName;
}

} // namespace

FolderRowsBuilder::FolderRowsBuilder(platform::NameCollator& collator, const FolderRows& known)
    : m_collator(collator)
    , m_known(known)
{
    // The table stays empty here, and knownRow() tests for that before masking with the table's
    // size.
    if (known.empty())
        return;
    // At most half full, so a look-up rarely probes more than a slot or two.
    m_knownSlots.resize(std::bit_ceil(known.size() * 2));
    for (std::size_t row = 0; row < known.size(); ++row) {
        std::size_t slot = slotOf(known.name(row), m_knownSlots.size());
        // Ends because at least half the slots are free: 5 known rows get 16 slots.
        while (m_knownSlots[slot] != 0)
            slot = (slot + 1) & (m_knownSlots.size() - 1);
        // Row 0 is stored as 1, since 0 marks a free slot.
        m_knownSlots[slot] = static_cast<std::uint32_t>(row + 1);
    }
}

std::uint32_t FolderRowsBuilder::knownRow(std::string_view name) const
{
    if (m_knownSlots.empty())
        return kNotKnown;
    // Probes in the same order as the constructor filled the slots, so the first free slot proves
    // the name is not there.
    for (std::size_t slot = slotOf(name, m_knownSlots.size()); m_knownSlots[slot] != 0;
         slot = (slot + 1) & (m_knownSlots.size() - 1)) {
        const std::uint32_t row = m_knownSlots[slot] - 1;
        if (m_known.name(row) == name)
            return row;
    }
    return kNotKnown;
}

void FolderRowsBuilder::add(std::string_view name)
{
    const std::uint32_t known = knownRow(name);
    // One unknown name settles it for good: the known order cannot be used, and no more known rows
    // are recorded.
    m_allKnown = m_allKnown && known != kNotKnown;
    if (m_allKnown)
        m_knownRows.push_back(known);
    if (name.size() > FolderRows::kLongestName)
        throw std::length_error("a file name longer than any file system allows");
    const ByteArena::Place place = m_rows.m_bytes.allocate(name.size() + 2);
    char* bytes = m_rows.m_bytes.at(place);
    bytes[0] = static_cast<char>(name.size() & 0xFF);
    bytes[1] = static_cast<char>(name.size() >> 8);
    std::copy(name.begin(), name.end(), bytes + 2);
    m_rows.m_rows.push_back(place);
}

bool FolderRowsBuilder::placeInKnownOrder()
{
    auto& rows = m_rows.m_rows;
    // Once these tests pass, `m_knownRows` has an entry for each row, none of them kNotKnown, so
    // it can be used as an index below.
    if (m_known.empty() || !m_allKnown || rows.size() != m_known.size())
        return false;
    // Filled apart from `rows`, so giving up halfway leaves the rows intact for sortByCollation().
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

void FolderRowsBuilder::sortByCollation()
{
    auto& rows = m_rows.m_rows;
    const std::size_t count = rows.size();
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0U);

    // Each run sorted by keys held only while it is.
    std::string keys;
    std::vector<std::pair<std::size_t, std::size_t>> keyPlaces; // offset and size in `keys`
    // 10000 rows make three runs, starting at 0, 4096 and 8192, the last one 1808 rows long.
    for (std::size_t start = 0; start < count; start += kRunSize) {
        const std::size_t end = std::min(start + kRunSize, count);
        keys.clear();
        keyPlaces.clear();
        for (std::size_t row = start; row < end; ++row) {
            const std::string_view key = m_collator.sortKey(m_rows.name(row));
            // An offset rather than a view, because `keys` may move as it grows; the key itself
            // must be copied before the next sortKey() call overwrites it.
            keyPlaces.emplace_back(keys.size(), key.size());
            keys += key;
        }
        const auto keyOf = [&](std::uint32_t row) {
            const auto [offset, size] = keyPlaces[row - start];
            return std::string_view(keys).substr(offset, size);
        };
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(start), order.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::uint32_t left, std::uint32_t right) {
                      return precedes(keyOf(left), m_rows.name(left), keyOf(right), m_rows.name(right));
                  });
    }
    // Swapping with an empty string gives the memory back before the merge, which clear() need not
    // do.
    std::string().swap(keys);
    decltype(keyPlaces)().swap(keyPlaces);

    std::vector<std::uint32_t> sorted;
    if (count <= kRunSize) {
        sorted = std::move(order);
    } else {
        sorted.reserve(count);
        // The runs merged: a heap of their heads, each with its key.
        struct Head {
            std::string key;
            std::size_t next; // in `order`
            std::size_t end;
        };
        // The arguments are swapped because the standard heap keeps the greatest element in front,
        // and here the earliest name has to be there.
        const auto after = [&](const Head& left, const Head& right) {
            return precedes(right.key, m_rows.name(order[right.next]), left.key, m_rows.name(order[left.next]));
        };
        std::vector<Head> heads;
        for (std::size_t start = 0; start < count; start += kRunSize)
            heads.push_back({std::string(m_collator.sortKey(m_rows.name(order[start]))), start,
                             std::min(start + kRunSize, count)});
        std::make_heap(heads.begin(), heads.end(), after);
        while (!heads.empty()) {
            // Moves the earliest head to the back, where it can be changed without disturbing the
            // heap of the others.
            std::pop_heap(heads.begin(), heads.end(), after);
            Head& head = heads.back();
            sorted.push_back(order[head.next]);
            // A run that is used up leaves the heap; the merge ends when the last one has gone.
            if (++head.next == head.end) {
                heads.pop_back();
                continue;
            }
            head.key = m_collator.sortKey(m_rows.name(order[head.next]));
            std::push_heap(heads.begin(), heads.end(), after);
        }
        decltype(order)().swap(order);
    }
    // Each row moved to its place in turn, cycle by cycle, with no second array of rows;
    // a place filled is marked by pointing to itself.
    for (std::size_t start = 0; start < count; ++start) {
        // `sorted[i]` is the row that belongs at place i, so a row already in place, or moved by
        // an earlier cycle, is skipped.
        if (sorted[start] == start)
            continue;
        // Set aside because the first move overwrites it. With `sorted` 2, 0, 1, place 0 takes row
        // 2, place 2 takes row 1, and place 1 gets this saved row.
        const FolderRows::Row first = rows[start];
        std::size_t place = start;
        while (sorted[place] != start) {
            const std::uint32_t from = sorted[place];
            rows[place] = rows[from];
            sorted[place] = static_cast<std::uint32_t>(place);
            place = from;
        }
        rows[place] = first;
        sorted[place] = static_cast<std::uint32_t>(place);
    }
}

FolderRows FolderRowsBuilder::finish() &&
{
    // A failed attempt leaves the rows as they were added, which is what the sort starts from.
    if (!placeInKnownOrder())
        sortByCollation();
    return std::move(m_rows);
}

} // namespace quintavo
