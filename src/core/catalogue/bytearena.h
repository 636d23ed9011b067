// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quintavo {

// Room for many short byte strings, handed out from large blocks: no allocation for each
// string, and nothing stored ever moves, so views of it stay valid while the arena lives.
class ByteArena {
public:
    // `size` bytes of new room, uninitialised.
    char* allocate(std::size_t size);

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr;
    std::size_t m_room = 0;
};

} // namespace quintavo
