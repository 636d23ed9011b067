// SPDX-License-Identifier: GPL-3.0-or-later
#include "curfile.h"

#include "platform/smallfile.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace quintavo {

namespace {

// The on-disk layouts. Fields are read one by one in little-endian order, never by
// copying bytes over a struct; the structs fix the sizes the reader steps by.
struct [[gnu::packed]] IconDir {
    std::uint16_t reserved;
    std::uint16_t type;
    std::uint16_t count;
};
static_assert(sizeof(IconDir) == 6);

// In a cursor the hotspot sits where an icon keeps its plane and bit counts.
struct [[gnu::packed]] IconDirEntry {
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t colourCount;
    std::uint8_t reserved;
    std::uint16_t hotspotX;
    std::uint16_t hotspotY;
    std::uint32_t size;
    std::uint32_t offset;
};
static_assert(sizeof(IconDirEntry) == 16);

struct [[gnu::packed]] BitmapInfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t imageSize;
    std::int32_t xPixelsPerMetre;
    std::int32_t yPixelsPerMetre;
    std::uint32_t coloursUsed;
    std::uint32_t coloursImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

constexpr std::uint16_t kCursorType = 2;
constexpr int kMaxSide = 256;
constexpr std::uint32_t kMaxColours = 256;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::size_t kMaxFileSize = 1024 * 1024;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngSignatureSize = sizeof(kPngSignature) - 1;
constexpr std::size_t kPngHeaderEnd = kPngSignatureSize + 16;

template <typename T>
T readLe(QByteArrayView bytes, std::size_t at)
{
    return qFromLittleEndian<T>(bytes.data() + at);
}

IconDir readIconDir(QByteArrayView bytes)
{
    return {readLe<std::uint16_t>(bytes, 0), readLe<std::uint16_t>(bytes, 2),
            readLe<std::uint16_t>(bytes, 4)};
}

IconDirEntry readIconDirEntry(QByteArrayView bytes)
{
    return {readLe<std::uint8_t>(bytes, 0),   readLe<std::uint8_t>(bytes, 1),
            readLe<std::uint8_t>(bytes, 2),   readLe<std::uint8_t>(bytes, 3),
            readLe<std::uint16_t>(bytes, 4),  readLe<std::uint16_t>(bytes, 6),
            readLe<std::uint32_t>(bytes, 8),  readLe<std::uint32_t>(bytes, 12)};
}

BitmapInfoHeader readBitmapInfoHeader(QByteArrayView bytes)
{
    return {readLe<std::uint32_t>(bytes, 0),  readLe<std::int32_t>(bytes, 4),
            readLe<std::int32_t>(bytes, 8),   readLe<std::uint16_t>(bytes, 12),
            readLe<std::uint16_t>(bytes, 14), readLe<std::uint32_t>(bytes, 16),
            readLe<std::uint32_t>(bytes, 20), readLe<std::int32_t>(bytes, 24),
            readLe<std::int32_t>(bytes, 28),  readLe<std::uint32_t>(bytes, 32),
            readLe<std::uint32_t>(bytes, 36)};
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

bool isPng(QByteArrayView image)
{
    return image.startsWith(QByteArrayView(kPngSignature, kPngSignatureSize));
}

// The image must be a small, complete bitmap that matches its directory entry, or a PNG
// of a cursor's size: nothing is decoded on the strength of headers alone.
bool isPlausibleImage(QByteArrayView image, const IconDirEntry& entry)
{
    const std::int64_t available = image.size();
    if (isPng(image)) {
        if (available < std::int64_t(kPngHeaderEnd))
            return false;
        return isSide(qFromBigEndian<std::uint32_t>(image.data() + kPngSignatureSize + 8))
            && isSide(qFromBigEndian<std::uint32_t>(image.data() + kPngSignatureSize + 12));
    }

    if (available < std::int64_t(sizeof(BitmapInfoHeader)))
        return false;
    const BitmapInfoHeader header = readBitmapInfoHeader(image);
    // A side of 0 in the entry stands for the largest size.
    const std::int64_t width = entry.width != 0 ? entry.width : kMaxSide;
    const std::int64_t height = entry.height != 0 ? entry.height : kMaxSide;
    const std::int64_t bits = header.bitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    // The bitmap's height covers the colour rows and the transparency mask below them.
    if (header.size != sizeof(BitmapInfoHeader) || header.width != width
        || header.height != 2 * height || !knownDepth || header.compression != kUncompressed
        || header.coloursUsed > kMaxColours)
        return false;

    const std::int64_t needed = std::int64_t(sizeof(BitmapInfoHeader)) + paletteSize(header) * 4
        + (rowBytes(width * bits) + rowBytes(width)) * height;
    return needed <= available;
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
QImage decodeBitmap(QByteArrayView image)
{
    const BitmapInfoHeader header = readBitmapInfoHeader(image);
    const int width = header.width;
    const int height = header.height / 2;
    const int bits = header.bitCount;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.data());
    const std::uint8_t* palette = bytes + sizeof(BitmapInfoHeader);
    const std::int64_t colours = paletteSize(header);
    const std::uint8_t* colourRows = palette + colours * 4;
    const std::int64_t colourRowBytes = rowBytes(std::int64_t(width) * bits);
    const std::uint8_t* maskRows = colourRows + colourRowBytes * height;
    const std::int64_t maskRowBytes = rowBytes(width);

    const auto paletteColour = [&](int index) {
        if (index >= colours)
            return qRgb(0, 0, 0);
        const std::uint8_t* entry = palette + index * 4;
        return qRgb(entry[2], entry[1], entry[0]);
    };
    bool ownAlpha = false;
    QImage decoded(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = colourRows + colourRowBytes * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(decoded.scanLine(y));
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
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            default:
                out[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
                ownAlpha = ownAlpha || row[4 * x + 3] != 0;
                break;
            }
        }
    }
    if (ownAlpha)
        return decoded;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* mask = maskRows + maskRowBytes * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = bitAt(mask, x) ? qRgba(0, 0, 0, 0) : (out[x] | 0xff000000u);
    }
    return decoded;
}

} // namespace

std::optional<CursorImage> decodeCursor(QByteArrayView bytes)
{
    const std::size_t total = bytes.size();
    if (total < sizeof(IconDir))
        return std::nullopt;
    const IconDir dir = readIconDir(bytes);
    if (dir.reserved != 0 || dir.type != kCursorType || dir.count == 0)
        return std::nullopt;

    const std::size_t directoryEnd = sizeof(IconDir) + dir.count * sizeof(IconDirEntry);
    if (directoryEnd > total)
        return std::nullopt;
    const IconDirEntry entry = readIconDirEntry(bytes.sliced(sizeof(IconDir)));
    // Subtracting rather than adding keeps a huge size from wrapping past the check.
    if (entry.offset < directoryEnd || entry.offset > total || entry.size == 0
        || entry.size > total - entry.offset)
        return std::nullopt;
    if (!isPlausibleImage(bytes.sliced(entry.offset, entry.size), entry))
        return std::nullopt;

    // Bitmaps, the usual content, are decoded here: it spares start-up Qt's image plugins.
    const QByteArrayView stored = bytes.sliced(entry.offset, entry.size);
    QImage image = isPng(stored) ? QImage::fromData(stored, "PNG") : decodeBitmap(stored);
    if (image.isNull())
        return std::nullopt;

    const QPoint hotspot(entry.hotspotX, entry.hotspotY);
    if (!image.rect().contains(hotspot))
        return std::nullopt;
    return CursorImage{std::move(image), hotspot};
}

std::optional<CursorImage> readCursorFile(const std::string& path)
{
    const std::optional<std::string> bytes = platform::readSmallRegularFile(path, kMaxFileSize);
    if (!bytes)
        return std::nullopt;
    return decodeCursor(QByteArrayView(bytes->data(), qsizetype(bytes->size())));
}

} // namespace quintavo
