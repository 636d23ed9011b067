// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/usertexts.h"

#include "platform/programstart.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

struct InstallerRow {
    std::string_view choice;                      // the install choice's text, compared exactly
    std::array<std::string_view, 2> relativePath; // below the install folder
};

inline constexpr std::array<InstallerRow, 3> kInstallers{{
    {texts::kJavaForXpVista, {"install", "java_xp.exe"}},
    {texts::kJavaForWin98, {"install", "jre-1_5_0_20-windows-i586-p-s.exe"}},
    {texts::kJClicAuthor, {"install", "jclicauthor.exe"}},
}};

// The full paths of the installers to start, in table order. Each row is a test of its
// own: the choice's text is read afresh for it and compared whole, letter case and
// blanks included.
[[nodiscard]] std::vector<std::string> matchingInstallers(std::string_view baseFolder,
                                            const std::function<std::string()>& readChoice);

// An installer's start: the path alone as the argument vector, and quoted as the line, in
// the installer's own folder. Not among the projects: an installer that an administrator
// runs elevated loads the DLLs of its working folder, and teachers may write there.
[[nodiscard]] platform::ProgramCommand installerCommand(const std::string& path);

// What the install button starts: the start of each matching installer, in table order.
[[nodiscard]] std::vector<platform::ProgramCommand> installerStarts(std::string_view baseFolder,
                                                                    const std::function<std::string()>& readChoice);

} // namespace quintavo
