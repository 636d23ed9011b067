// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/fullstop.h"

namespace quintavo {

std::string withFullStop(std::string message)
{
    // A character beyond ASCII ends in a byte above 0x7F in UTF-8, so the last byte
    // decides as the last character would.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace quintavo
