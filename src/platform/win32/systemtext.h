// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace quintavo::platform {

// The text a W function writes into a caller's buffer, however long: `fill(buffer,
// room)` is called with more room until the text fits. It answers the text's length,
// closing zero left out, when the text fits; otherwise the room it needs, or the room it
// had when it cut the text; 0 when there is no text.
template <typename Fill>
[[nodiscard]] std::wstring systemText(Fill fill)
{
    std::wstring text(260, L'\0');
    for (;;) {
        const std::size_t size = fill(text.data(), text.size());
        if (size < text.size()) {
            text.resize(size);
            return text;
        }
        text.resize(std::max(size, text.size() * 2));
    }
}

} // namespace quintavo::platform
