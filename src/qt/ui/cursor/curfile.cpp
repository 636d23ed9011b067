// SPDX-License-Identifier: GPL-3.0-or-later
#include "curfile.h"

#include "core/cursor/cursorfile.h"
#include "platform/smallfile.h"

#include <cstring>
#include <utility>

namespace quintavo {

// Turns the bytes of a cursor file into a Qt image with its hotspot. readCursorFile() fetches the
// bytes under a size limit and passes them to decodeCursor(), which has the core decoder parse
// them and then builds the image from an embedded PNG or from ready pixels. A file that cannot be
// read or decoded comes back as an empty optional.
std::optional<CursorImage> decodeCursor(QByteArrayView bytes)
{
    const std::optional<cursor::CursorFileImage> decoded
        = cursor::decodeCursorFile(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!decoded)
        return std::nullopt;
    QImage image;
    if (!decoded->png.empty()) {
        image = QImage::fromData(QByteArrayView(decoded->png.data(), qsizetype(decoded->png.size())), "PNG");
        // A PNG carries its own size, so one that differs from the decoder's width and height is
        // refused like one that fails to load.
        if (image.isNull() || image.width() != decoded->width || image.height() != decoded->height)
            return std::nullopt;
    } else {
        // Bitmaps, the usual content, come decoded: it spares start-up Qt's image plugins.
        image = QImage(decoded->width, decoded->height, QImage::Format_ARGB32);
        // Rows are copied singly, each to the start scanLine() gives, while the source is packed
        // without gaps: at a width of 32, row 2 starts at element 64.
        for (int y = 0; y < decoded->height; ++y)
            std::memcpy(image.scanLine(y), decoded->argb.data() + static_cast<std::size_t>(y) * decoded->width,
                        static_cast<std::size_t>(decoded->width) * sizeof(QRgb));
    }
    return CursorImage{std::move(image), QPoint(decoded->hotspotX, decoded->hotspotY)};
}

std::optional<CursorImage> readCursorFile(const std::string& path)
{
    const std::optional<std::string> bytes = platform::readSmallRegularFile(path, cursor::kMaxCursorFileSize);
    if (!bytes)
        return std::nullopt;
    return decodeCursor(QByteArrayView(bytes->data(), qsizetype(bytes->size())));
}

} // namespace quintavo
