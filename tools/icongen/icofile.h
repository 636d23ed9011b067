// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace quintavo {

// A Windows icon file holding, for each picture given, an image in 16 colours (4 bits a
// pixel), one in 256 colours (8 bits), each with a palette fitted to the picture, and one
// in 32-bit colour with its alpha; then `large` (256 pixels square, for Explorer's large
// views) as a PNG, which Windows Vista and later read in an icon file. The palette images
// are transparent where the picture is less than half opaque.
QByteArray iconFile(const QList<QImage>& pictures, const QImage& large);

} // namespace quintavo
