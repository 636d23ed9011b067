// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/bytearena.h"

#include <stdexcept>

namespace quintavo {

ByteArena::Place ByteArena::allocate(std::size_t size)
{
    if (size > kBlockSize)
        throw std::length_error("a string longer than a block");
    if (size > kBlockSize - m_used) {
        // The rest of the current block is given up: it is small next to a block.
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        m_used = 0;
    }
    const auto place = static_cast<Place>((m_blocks.size() - 1) * kBlockSize + m_used);
    m_used += size;
    return place;
}

} // namespace quintavo
