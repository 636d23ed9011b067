// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "core/texts/usertexts.h"

#include <cstdio>
#include <string_view>

namespace quintavo {

// Finds the text that answers --version or --help, whichever comes first before a "--", and prints
// it. No answer means neither was given; printAnswer's result is 0 or 1.
std::optional<std::string> commandLineAnswer(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
            return std::string("quintavo " QUINTAVO_VERSION "\n");
        if (argument == "--help")
            return std::string(texts::kHelp);
    }
    return std::nullopt;
}

int printAnswer(const std::string& answer)
{
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    // Buffered output may fail only when flushed, so the flush runs first, even after a short
    // write.
    if (std::fflush(stdout) == 0 && written)
        return 0;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(texts::kOutputNotWritten.size()), texts::kOutputNotWritten.data());
    return 1;
}

} // namespace quintavo
