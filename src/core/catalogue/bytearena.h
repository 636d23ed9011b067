// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quintavo {

// Room for many short byte strings, handed out from blocks of 64 KiB: no allocation for
// each string, nothing stored ever moves, and each string is found again by a 32-bit
// place, half the room of a pointer.
class ByteArena {
public:
    using Place = std::uint32_t;
    // The most one string may take.
    static constexpr std::size_t kBlockSize = 64 * 1024;

    // `size` bytes of new room, uninitialised; throws std::length_error when `size` is
    // over kBlockSize.
    [[nodiscard]] Place allocate(std::size_t size);

    [[nodiscard]] char* at(Place place) { return m_blocks[place / kBlockSize].get() + place % kBlockSize; }
    [[nodiscard]] const char* at(Place place) const { return m_blocks[place / kBlockSize].get() + place % kBlockSize; }

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_used = kBlockSize; // in the last block
};

} // namespace quintavo
