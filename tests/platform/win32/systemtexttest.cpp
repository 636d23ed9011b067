// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/systemtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quintavo::platform {
namespace {

// The two ways a W function answers a buffer that is too small: GetModuleFileNameW cuts
// the text and answers the room it had; GetCurrentDirectoryW and most others write
// nothing and answer the room they need, closing zero included.
enum class TooSmall { CutToTheRoom, AskForTheRoom };

std::size_t fill(const std::wstring& text, TooSmall answer, wchar_t* buffer, std::size_t room)
{
    if (text.size() < room) {
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = L'\0';
        return text.size();
    }
    if (answer == TooSmall::AskForTheRoom)
        return text.size() + 1;
    std::copy_n(text.begin(), room, buffer);
    return room;
}

TEST(SystemTextTest, GrowsUntilTheWholeTextFits)
{
    for (const TooSmall answer : {TooSmall::CutToTheRoom, TooSmall::AskForTheRoom}) {
        for (const std::size_t length : {0, 1, 259, 260, 261, 519, 520, 521, 32'767}) {
            const std::wstring text(length, L'x');
            EXPECT_EQ(systemText([&](wchar_t* buffer, std::size_t room) { return fill(text, answer, buffer, room); }),
                      text)
                << length;
        }
    }
}

} // namespace
} // namespace quintavo::platform
