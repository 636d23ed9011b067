// SPDX-License-Identifier: GPL-3.0-or-later
#include "icofile.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace quintavo {

namespace {

// Encodes several pictures as one Windows icon file in memory. For each picture, iconImage builds
// a bitmap at 4, 8 and 32 bits per pixel, taking a palette from fittedPalette at the two lower
// depths; the large picture becomes a PNG. iconFile collects these blocks first, because the
// directory ahead of them needs their sizes and offsets. The put helpers append at the end of the
// buffer, so the order of the calls is the file layout.
constexpr int kInfoHeaderSize = 40;
constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kOpaqueFrom = 128;

// A palette of at most `size` colours fitted to the picture's opaque pixels by a few
// rounds of k-means, so a 16-colour image keeps the picture's own orange and green.
QList<QRgb> fittedPalette(const QImage& argb, int size)
{
    // Duplicates stay in this list so that common colours pull the averages harder; only the
    // starting centres come from the distinct colours.
    QList<QRgb> pixels;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) >= kOpaqueFrom)
                pixels << (argb.pixel(x, y) | 0xFF000000u);
    QList<QRgb> unique = pixels;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    // Few enough colours are used exactly. A picture with no opaque pixel still gets one black
    // entry, as a colour count of zero in the header would mean a full-size palette.
    if (unique.size() <= size)
        return unique.isEmpty() ? QList<QRgb>{qRgb(0, 0, 0)} : unique;

    QList<QRgb> centres;
    // Starting centres are spread evenly over the sorted colours: with 100 colours and 16 centres,
    // they are entries 0, 6, 12 and so on up to 93. There are more colours than centres here, so
    // no two start equal.
    for (int i = 0; i < size; ++i)
        centres << unique[i * unique.size() / size];
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    for (int round = 0; round < 16; ++round) {
        QList<std::array<long long, 4>> sums(size, {0, 0, 0, 0});
        for (const QRgb pixel : pixels) {
            int best = 0;
            for (int c = 1; c < size; ++c)
                if (distance(pixel, centres[c]) < distance(pixel, centres[best]))
                    best = c;
            sums[best][0] += qRed(pixel);
            sums[best][1] += qGreen(pixel);
            sums[best][2] += qBlue(pixel);
            ++sums[best][3];
        }
        // A centre that attracted no pixels keeps its colour, which also avoids dividing by zero.
        for (int c = 0; c < size; ++c)
            if (sums[c][3] > 0)
                centres[c] = qRgb(static_cast<int>(sums[c][0] / sums[c][3]), static_cast<int>(sums[c][1] / sums[c][3]),
                                  static_cast<int>(sums[c][2] / sums[c][3]));
    }
    return centres;
}

void put16(QByteArray& out, int value)
{
    // Low byte first, as the icon format requires.
    out.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, static_cast<int>(value & 0xFFFF));
    put16(out, static_cast<int>(value >> 16));
}

int rowBytes(int width, int bitsPerPixel)
{
    // Rows are padded to whole 32-bit words: 48 pixels at 4 bits take 24 bytes, and 16 pixels at 1
    // bit take 4 rather than 2.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// One image as the icon file stores it: the bitmap header (twice the height, for the
// colour bitmap and the mask), the palette, the colours bottom-up, the mask bottom-up.
QByteArray iconImage(const QImage& picture, int bitsPerPixel)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    const int colourRow = rowBytes(width, bitsPerPixel);
    const int maskRow = rowBytes(width, 1);

    QImage indexed;
    QList<QRgb> palette;
    if (bitsPerPixel < 32) {
        palette = fittedPalette(argb, 1 << bitsPerPixel);
        // Alpha is dropped first so that pixels are matched to the palette by colour alone.
        indexed = argb.convertToFormat(QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    }

    QByteArray out;
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(2 * height));
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0);
    put32(out, static_cast<quint32>((colourRow + maskRow) * height));
    put32(out, 0);
    put32(out, 0);
    // The palette is empty at 32 bits, so this writes 0 and the loop below adds nothing.
    put32(out, static_cast<quint32>(palette.size()));
    put32(out, 0);
    for (const QRgb colour : palette) {
        out.append(static_cast<char>(qBlue(colour))).append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour))).append('\0');
    }

    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const bool opaque = qAlpha(pixel) >= kOpaqueFrom;
            if (bitsPerPixel == 32) {
                row[4 * x] = static_cast<char>(qBlue(pixel));
                row[4 * x + 1] = static_cast<char>(qGreen(pixel));
                row[4 * x + 2] = static_cast<char>(qRed(pixel));
                row[4 * x + 3] = static_cast<char>(qAlpha(pixel));
            } else if (opaque) {
                // At 4 bits, two pixels share a byte with the left one in the high half: x = 5
                // fills the low half of byte 2.
                const int index = indexed.pixelIndex(x, y);
                if (bitsPerPixel == 8)
                    row[x] = static_cast<char>(index);
                else
                    row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1. The threshold
            // must match the one used for the colours.
            if (qAlpha(argb.pixel(x, y)) < kOpaqueFrom)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray iconFile(const QList<QImage>& pictures, const QImage& large)
{
    QList<QByteArray> images;
    // Runs parallel to images: both lists must grow together, in the same order.
    QList<std::array<int, 2>> entries; // size and bits per pixel
    for (const int bits : {4, 8, 32}) {
        for (const QImage& picture : pictures) {
            images << iconImage(picture, bits);
            entries << std::array{picture.width(), bits};
        }
    }
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    large.convertToFormat(QImage::Format_ARGB32).save(&pngBuffer, "png");
    images << png;
    entries << std::array{large.width(), 32};

    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<int>(images.size()));
    // Offsets count from the start of the file; with ten images the first begins at 6 + 160 = 166.
    quint32 offset = kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto [size, bits] = entries[i];
        // Width and height have one byte each, and 0 stands for 256. Both come from the picture's
        // width, so pictures must be square.
        out.append(static_cast<char>(size < 256 ? size : 0));
        out.append(static_cast<char>(size < 256 ? size : 0));
        out.append(static_cast<char>(bits == 4 ? 16 : 0));
        out.append('\0');
        put16(out, 1);
        put16(out, bits);
        put32(out, static_cast<quint32>(images[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    // The blocks must follow in directory order with nothing between them, or the offsets above
    // would be wrong.
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

} // namespace quintavo
