// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cursor/cursorfile.h"

#include <cstddef>

namespace quintavo::cursor {

namespace {

// The on-disk layouts. Fields are read one by one in little-endian order, never by
// copying bytes over a struct.
struct IconDir {
    std::uint16_t reserved;
    std::uint16_t type;
    std::uint16_t count;
};
constexpr std::size_t kIconDirSize = 6;

// In a cursor the hotspot sits where an icon keeps its plane and bit counts.
struct IconDirEntry {
    std::uint8_t width;
    std::uint8_t height;
    std::uint16_t hotspotX;
    std::uint16_t hotspotY;
    std::uint32_t size;
    std::uint32_t offset;
};
constexpr std::size_t kIconDirEntrySize = 16;

struct BitmapInfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
};
constexpr std::size_t kBitmapInfoHeaderSize = 40;

constexpr std::uint16_t kCursorType = 2;
constexpr int kMaxSide = 256;
constexpr std::uint32_t kMaxColours = 256;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kPngHeaderEnd = kPngSignature.size() + 16;

std::uint32_t byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

std::uint16_t le16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(byteAt(bytes, at) | byteAt(bytes, at + 1) << 8);
}

std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    return le16(bytes, at) | std::uint32_t{le16(bytes, at + 2)} << 16;
}

std::uint32_t be32(std::string_view bytes, std::size_t at)
{
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
}

IconDir readIconDir(std::string_view bytes)
{
    return {le16(bytes, 0), le16(bytes, 2), le16(bytes, 4)};
}

IconDirEntry readIconDirEntry(std::string_view bytes)
{
    return {static_cast<std::uint8_t>(byteAt(bytes, 0)), static_cast<std::uint8_t>(byteAt(bytes, 1)), le16(bytes, 4),
            le16(bytes, 6), le32(bytes, 8), le32(bytes, 12)};
}

BitmapInfoHeader readBitmapInfoHeader(std::string_view bytes)
{
    return {le32(bytes, 0),  static_cast<std::int32_t>(le32(bytes, 4)), static_cast<std::int32_t>(le32(bytes, 8)),
            le16(bytes, 14), le32(bytes, 16),                           le32(bytes, 32)};
}

bool isSide(std::int64_t side)
{
    return side >= 1 && side <= kMaxSide;
}

std::int64_t rowBytes(std::int64_t bits)
{
    return (bits + 31) / 32 * 4;
}

std::int64_t paletteSize(const BitmapInfoHeader& header)
{
    const std::int64_t bits = header.bitCount;
    return bits > 8 ? 0 : header.coloursUsed != 0 ? header.coloursUsed : std::int64_t{1} << bits;
}

bool isPng(std::string_view image)
{
    return image.starts_with(kPngSignature);
}

// The image must be a small, complete bitmap that matches its directory entry, or a PNG
// of a cursor's size: nothing is decoded on the strength of headers alone.
bool isPlausibleImage(std::string_view image, const IconDirEntry& entry)
{
    const auto available = static_cast<std::int64_t>(image.size());
    if (isPng(image)) {
        if (available < std::int64_t(kPngHeaderEnd))
            return false;
        return isSide(be32(image, kPngSignature.size() + 8)) && isSide(be32(image, kPngSignature.size() + 12));
    }

    if (available < std::int64_t(kBitmapInfoHeaderSize))
        return false;
    const BitmapInfoHeader header = readBitmapInfoHeader(image);
    // A side of 0 in the entry stands for the largest size.
    const std::int64_t width = entry.width != 0 ? entry.width : kMaxSide;
    const std::int64_t height = entry.height != 0 ? entry.height : kMaxSide;
    const std::int64_t bits = header.bitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    // The bitmap's height covers the colour rows and the transparency mask below them.
    if (header.size != kBitmapInfoHeaderSize || header.width != width || header.height != 2 * height || !knownDepth
        || header.compression != kUncompressed || header.coloursUsed > kMaxColours)
        return false;

    const std::int64_t needed = std::int64_t(kBitmapInfoHeaderSize) + paletteSize(header) * 4
                                + (rowBytes(width * bits) + rowBytes(width)) * height;
    return needed <= available;
}

constexpr std::uint32_t argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Bit `x` of a row of one bit a pixel, the leftmost pixel in the highest bit.
bool bitAt(const std::uint8_t* row, int x)
{
    return (row[x / 8] >> (7 - x % 8)) & 1;
}

// A bitmap that isPlausibleImage accepted: colour rows, then the transparency mask (a set
// bit shows the screen), both from the bottom row up, each row padded to four bytes.
// Pixels of 32 bits carry their own alpha, which then replaces the mask unless it is zero
// throughout, as in older files.
std::vector<std::uint32_t> decodeBitmap(std::string_view image)
{
    const BitmapInfoHeader header = readBitmapInfoHeader(image);
    const int width = header.width;
    const int height = header.height / 2;
    const int bits = header.bitCount;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.data());
    const std::uint8_t* palette = bytes + kBitmapInfoHeaderSize;
    const std::int64_t colours = paletteSize(header);
    const std::uint8_t* colourRows = palette + colours * 4;
    const std::int64_t colourRowBytes = rowBytes(std::int64_t(width) * bits);
    const std::uint8_t* maskRows = colourRows + colourRowBytes * height;
    const std::int64_t maskRowBytes = rowBytes(width);

    const auto paletteColour = [&](int index) {
        if (index >= colours)
            return argb(0xff, 0, 0, 0);
        const std::uint8_t* colour = palette + index * 4;
        return argb(0xff, colour[2], colour[1], colour[0]);
    };
    bool ownAlpha = false;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = colourRows + colourRowBytes * (height - 1 - y);
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                out[x] = paletteColour(bitAt(row, x));
                break;
            case 4:
                out[x] = paletteColour(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0f);
                break;
            case 8:
                out[x] = paletteColour(row[x]);
                break;
            case 24:
                out[x] = argb(0xff, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            default:
                out[x] = argb(row[4 * x + 3], row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                ownAlpha = ownAlpha || row[4 * x + 3] != 0;
                break;
            }
        }
    }
    if (ownAlpha)
        return pixels;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* mask = maskRows + maskRowBytes * (height - 1 - y);
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = bitAt(mask, x) ? 0u : (out[x] | 0xff000000u);
    }
    return pixels;
}

} // namespace

std::optional<CursorFileImage> decodeCursorFile(std::string_view bytes)
{
    const std::size_t total = bytes.size();
    if (total < kIconDirSize)
        return std::nullopt;
    const IconDir dir = readIconDir(bytes);
    if (dir.reserved != 0 || dir.type != kCursorType || dir.count == 0)
        return std::nullopt;

    const std::size_t directoryEnd = kIconDirSize + dir.count * kIconDirEntrySize;
    if (directoryEnd > total)
        return std::nullopt;
    const IconDirEntry entry = readIconDirEntry(bytes.substr(kIconDirSize));
    // Subtracting rather than adding keeps a huge size from wrapping past the check.
    if (entry.offset < directoryEnd || entry.offset > total || entry.size == 0 || entry.size > total - entry.offset)
        return std::nullopt;
    const std::string_view stored = bytes.substr(entry.offset, entry.size);
    if (!isPlausibleImage(stored, entry))
        return std::nullopt;

    CursorFileImage image;
    if (isPng(stored)) {
        image.width = static_cast<int>(be32(stored, kPngSignature.size() + 8));
        image.height = static_cast<int>(be32(stored, kPngSignature.size() + 12));
        image.png = stored;
    } else {
        const BitmapInfoHeader header = readBitmapInfoHeader(stored);
        image.width = header.width;
        image.height = header.height / 2;
        image.argb = decodeBitmap(stored);
    }
    image.hotspotX = entry.hotspotX;
    image.hotspotY = entry.hotspotY;
    if (image.hotspotX >= image.width || image.hotspotY >= image.height)
        return std::nullopt;
    return image;
}

} // namespace quintavo::cursor
