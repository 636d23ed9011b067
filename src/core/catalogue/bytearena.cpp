// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytearena.h"

#include <algorithm>

namespace quintavo {

char* ByteArena::allocate(std::size_t size)
{
    if (size > m_room) {
        // The rest of the current block is given up: it is small next to a block.
        const std::size_t blockSize = std::max(size, kBlockSize);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        m_free = m_blocks.back().get();
        m_room = blockSize;
    }
    char* start = m_free;
    m_free += size;
    m_room -= size;
    return start;
}

} // namespace quintavo
