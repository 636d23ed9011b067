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

// Decodes a Windows cursor file (an icon directory of type 2 whose entries carry the
// hotspot where icons keep planes and bit count). Takes the first image. Anything that is
// not a well-formed cursor gives nothing.
std::optional<CursorImage> decodeCursor(QByteArrayView bytes);

// Reads and decodes a cursor file. Only a regular file of sensible size is read, so a
// FIFO, a device or a huge file neither blocks nor floods start-up.
std::optional<CursorImage> readCursorFile(const std::string& path);

} // namespace quintavo
