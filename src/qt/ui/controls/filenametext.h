// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace quintavo {

// A file name's bytes as the user sees them, read the way QFile::decodeName reads them
// (UTF-8 here, a broken sequence shown as U+FFFD). Writes into `text`, reusing its
// storage, so decoding name after name allocates nothing.
void decodeFileName(std::string_view bytes, QString& text);

} // namespace quintavo
