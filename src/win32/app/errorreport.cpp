// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "core/catalogue/fullstop.h"
#include "core/texts/usertexts.h"
#include "platform/widetext.h"

#include <exception>
#include <string>

namespace quintavo::win32 {

namespace {

std::string escapedMessage()
{
    try {
        throw;
    } catch (const std::exception& escaped) {
        return escaped.what();
    } catch (...) {
        return std::string(texts::kUnknownError);
    }
}

} // namespace

void reportEscapedException(HWND owner) noexcept
{
    try {
        const std::wstring text = platform::toWide(withFullStop(escapedMessage()));
        const std::wstring title = platform::toWide(texts::kApplicationTitle);
        MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Out of memory for the message: the box cannot be shown, and the program goes on.
    }
}

} // namespace quintavo::win32
