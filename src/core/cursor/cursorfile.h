// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quintavo::cursor {

// The first image of a Windows cursor file, with its hotspot, which lies inside it.
struct CursorFileImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    // A bitmap's pixels, top row first, each 0xAARRGGBB; empty when the image is stored
    // as a PNG, left to the toolkit to decode.
    std::vector<std::uint32_t> argb;
    // The stored PNG, a view into the decoded bytes; empty for a bitmap.
    std::string_view png;
};

// Decodes a Windows cursor file (an icon directory of type 2 whose entries carry the
// hotspot where icons keep planes and bit count). Takes the first image. Anything that is
// not a well-formed cursor gives nothing.
[[nodiscard]] std::optional<CursorFileImage> decodeCursorFile(std::string_view bytes);

// A cursor file larger than this is not read.
inline constexpr std::size_t kMaxCursorFileSize = 1024 * 1024;

} // namespace quintavo::cursor
