// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bytearena.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quintavo {

namespace platform {
class NameCollator;
}

// The names a list shows, in collation order, each packed with the sort key it was
// ordered by: 16 bytes a row beyond the name and its key, and no allocation for each.
class FolderRows {
public:
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    // A row's name, its bytes as the folder holds them.
    std::string_view name(std::size_t row) const;

private:
    friend class FolderRowsBuilder;

    struct Row {
        const char* bytes; // the name, then its sort key
        std::uint32_t nameSize;
        std::uint32_t keySize;

        std::string_view name() const { return {bytes, nameSize}; }
        std::string_view key() const { return {bytes + nameSize, keySize}; }
    };

    ByteArena m_bytes;
    std::vector<Row> m_rows;
};

// Gathers names into rows. A name among `known`'s rows takes the sort key it had there,
// so a folder read again only computes the keys of its new names; `known` must outlive
// the builder.
class FolderRowsBuilder {
public:
    FolderRowsBuilder(platform::NameCollator& collator, const FolderRows& known);

    void add(std::string_view name);

    // The rows in collation order. Names the collation holds equal (two letter cases,
    // two undecodable names) still come out in one order, by their bytes. A folder read
    // again with the same names takes the known order as it is, with no sort.
    FolderRows finish() &&;

private:
    static constexpr std::uint32_t kNotKnown = UINT32_MAX;

    // The row of `m_known` holding `name`, or kNotKnown.
    std::uint32_t knownRow(std::string_view name) const;
    // The rows placed in the known order when they are exactly the known names.
    bool placeInKnownOrder();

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
