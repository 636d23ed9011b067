// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/searchfolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintavo;

namespace {

// Stand-ins for the two path syntaxes, so the table reads the same on every platform.
bool slashRooted(std::string_view path)
{
    return path.starts_with('/');
}

bool driveRooted(std::string_view path)
{
    // The length is tested first, which keeps both indexes in range for short entries such as "."
    // or an empty one. "D:java" fails at its third character, because a drive alone does not make
    // a path absolute.
    return path.size() >= 3 && path[1] == ':' && path[2] == '\\';
}

struct FoldersCase {
    const char* what;
    std::string searchList;
    char separator;
    // A plain function pointer, so each row can choose the path syntax that goes with its
    // separator.
    bool (*isAbsolute)(std::string_view);
    std::vector<std::string> folders;
};

// Entries that are not absolute would depend on the working folder, so they drop out: ".:/usr/bin"
// leaves "/usr/bin" alone. Only the given separator splits, which is why ";" stays inside an entry
// of a ":" list.
const FoldersCase kFoldersCases[] = {
    {"plain list", "/usr/local/bin:/usr/bin:/bin", ':', slashRooted, {"/usr/local/bin", "/usr/bin", "/bin"}},
    {"leading empty entry", ":/usr/local/bin:/usr/bin", ':', slashRooted, {"/usr/local/bin", "/usr/bin"}},
    {"empty entry inside", "/usr/local/bin::/usr/bin", ':', slashRooted, {"/usr/local/bin", "/usr/bin"}},
    {"trailing empty entry", "/usr/bin:", ':', slashRooted, {"/usr/bin"}},
    {"dot first", ".:/usr/bin", ':', slashRooted, {"/usr/bin"}},
    {"relative entries", "bin:../java/bin:./x:/opt/java/bin", ':', slashRooted, {"/opt/java/bin"}},
    {"nothing but the working folder", ".::bin:", ':', slashRooted, {}},
    {"empty list", "", ':', slashRooted, {}},
    {"blanks and the other separator stay inside an entry", "/mis programas/java;bin:/bin", ':', slashRooted,
     {"/mis programas/java;bin", "/bin"}},
    {"Windows: dot first", ".;C:\\java\\bin", ';', driveRooted, {"C:\\java\\bin"}},
    {"Windows: empty entry inside", "C:\\x;;C:\\java\\bin", ';', driveRooted, {"C:\\x", "C:\\java\\bin"}},
    {"Windows: a drive's current folder and a rooted path", "D:java;\\java;C:\\java", ';', driveRooted,
     {"C:\\java"}},
};

TEST(SearchFoldersTest, KeepsOnlyAbsoluteEntriesInOrder)
{
    for (const FoldersCase& c : kFoldersCases) {
        SCOPED_TRACE(c.what);
        // The vectors are compared in order, since the position of a folder in a search list
        // decides which program is found first.
        EXPECT_EQ(programSearchFolders(c.searchList, c.separator, c.isAbsolute), c.folders);
    }
}

} // namespace
