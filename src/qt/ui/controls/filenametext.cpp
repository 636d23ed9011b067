// SPDX-License-Identifier: GPL-3.0-or-later
#include "filenametext.h"

#include <QStringDecoder>

namespace quintavo {

// Decodes the name by growing the text to the decoder's upper bound, then cutting it to what was
// written.
void decodeFileName(std::string_view bytes, QString& text)
{
    // Stateless, so a sequence cut short at the end counts as broken.
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    const QByteArrayView input(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.resize(decoder.requiredSpace(input.size()));
    const QChar* end = decoder.appendToBuffer(text.data(), input);
    text.truncate(end - text.constData());
}

} // namespace quintavo
