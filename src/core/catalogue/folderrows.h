// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/bytearena.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quintavo {

namespace platform {
class NameCollator;
}

// The names a list shows, in collation order: 6 bytes a row beyond the name, and no
// allocation for each. No sort key is kept: it would take more room than the name.
class FolderRows {
public:
    [[nodiscard]] std::size_t size() const { return m_rows.size(); }
    [[nodiscard]] bool empty() const { return m_rows.empty(); }
    // A row's name, its bytes as the folder holds them.
    [[nodiscard]] std::string_view name(std::size_t row) const;
    // The same names in the same order.
    bool operator==(const FolderRows& other) const;

private:
    friend class FolderRowsBuilder;

    // Where a row's name is: its size in two bytes, low byte first, then its bytes.
    using Row = ByteArena::Place;
    // A name never takes more: no file system allows names a fiftieth as long.
    static constexpr std::size_t kLongestName = ByteArena::kBlockSize - 2;

    ByteArena m_bytes;
    std::vector<Row> m_rows;
};

// Gathers names into rows. A folder read again with exactly `known`'s names takes their
// order with no sort; `known` must outlive the builder.
class FolderRowsBuilder {
public:
    FolderRowsBuilder(platform::NameCollator& collator, const FolderRows& known);

    void add(std::string_view name);

    // The rows in collation order. Names the collation holds equal (two letter cases,
    // two undecodable names) still come out in one order, by their bytes. A folder read
    // again with the same names takes the known order as it is, with no sort.
    [[nodiscard]] FolderRows finish() &&;

private:
    static constexpr std::uint32_t kNotKnown = UINT32_MAX;
    // Rows sorted at once, each with its key; the sorted runs are then merged, a key
    // for the head of each run, so the keys held at once stay few however many rows.
    static constexpr std::size_t kRunSize = 4096;

    // The row of `m_known` holding `name`, or kNotKnown.
    [[nodiscard]] std::uint32_t knownRow(std::string_view name) const;
    // The rows placed in the known order when they are exactly the known names.
    [[nodiscard]] bool placeInKnownOrder();
    // The rows in collation order, each key computed twice (for its run and for the
    // merge) rather than kept.
    void sortByCollation();

    platform::NameCollator& m_collator;
    const FolderRows& m_known;
    // An open-addressing table of `m_known`'s rows by name: each slot holds a row number
    // plus one, or 0 when free. Flat, so a re-read of a large folder allocates once.
    std::vector<std::uint32_t> m_knownSlots;
    // For each row added, its row in `m_known`, or kNotKnown; kept while the names read
    // all come from `m_known`.
    std::vector<std::uint32_t> m_knownRows;
    bool m_allKnown = true;
    FolderRows m_rows;
};

} // namespace quintavo
