// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPoint>

#include <optional>
#include <string>

namespace quintavo {

struct CursorImage {
    QImage image;
    QPoint hotspot;
};

// A Windows cursor file's first image as Qt shows it (the file format is
// core/cursor/cursorfile.h). Anything that is not a well-formed cursor gives nothing.
std::optional<CursorImage> decodeCursor(QByteArrayView bytes);

// Reads and decodes a cursor file. Only a regular file of sensible size is read, so a
// FIFO, a device or a huge file neither blocks nor floods start-up.
std::optional<CursorImage> readCursorFile(const std::string& path);

} // namespace quintavo
