// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/installertable.h"
#include "nativepath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintavo;
using test::native;

namespace {

// Checks how the text of a choice leads to the paths of installers, and how such a path becomes a
// command to start. matchingInstallers takes the base folder and a function that supplies the
// text, and calls that function anew for each row of its table. Paths are formed by plain
// appending, so this base folder ends in a slash; its blank shows that paths stay whole.
const std::string kBase = "/home/ana/mis programas/";

struct ChoiceCase {
    std::string choice;
    std::vector<std::string> installers;
};

TEST(InstallerTableTest, TextMustEqualAChoiceExactly)
{
    // Letter case and blanks count, and a mere beginning of a choice is no match. The last row
    // needs its explicit length of 13: without it the string would end at the null character and
    // equal the real "JClic Author".
    const ChoiceCase cases[] = {
        {"Java para Win XP/Vista", {kBase + native("install/java_xp.exe")}},
        {"Java para Win 98", {kBase + native("install/jre-1_5_0_20-windows-i586-p-s.exe")}},
        {"JClic Author", {kBase + native("install/jclicauthor.exe")}},
        {"jclic author", {}},
        {"JCLIC AUTHOR", {}},
        {"JClic Author ", {}},
        {" JClic Author", {}},
        {"JClic  Author", {}},
        {"Java para Win", {}},
        {"Java para Win 98 y ME", {}},
        {"Java para Win XP", {}},
        {"", {}},
        {std::string("JClic Author\0", 13), {}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("choice \"" + c.choice + "\"");
        EXPECT_EQ(matchingInstallers(kBase, [&] { return c.choice; }), c.installers);
    }
}

TEST(InstallerTableTest, EachRowJudgesTheTextAsItStandsWhenRead)
{
    // A text that changes between the reads: rows 2 and 3 each see their own text, and
    // the match in row 2 does not keep row 3 from its own.
    const std::vector<std::string> answers{"JClic Author", "Java para Win 98", "JClic Author"};
    std::size_t next = 0;
    // Hands out one answer for each read; at() throws on a fourth, so reading more often than once
    // per row fails the test.
    const auto changing = [&] { return answers.at(next++); };

    // The first answer, "JClic Author", goes to row 1, which does not match it. Rows 2 and 3 match
    // theirs, and the results follow the order of the rows.
    const std::vector<std::string> expected{kBase + native("install/jre-1_5_0_20-windows-i586-p-s.exe"),
                                            kBase + native("install/jclicauthor.exe")};
    EXPECT_EQ(matchingInstallers(kBase, changing), expected);
}

TEST(InstallerTableTest, InstallerPathsFollowTheBaseFolderAsGiven)
{
    EXPECT_EQ(matchingInstallers("", [] { return std::string("JClic Author"); }),
              std::vector<std::string>{native("install/jclicauthor.exe")});
    // The "$(id)" must come through as ordinary characters of the path.
    EXPECT_EQ(matchingInstallers("/opt/$(id)/", [] { return std::string("JClic Author"); }),
              std::vector<std::string>{"/opt/$(id)/" + native("install/jclicauthor.exe")});
}

TEST(InstallerTableTest, InstallerStartsByItsPathAlone)
{
    const std::string path = kBase + native("install/jclicauthor.exe");
    const platform::ProgramCommand command = installerCommand(path);
    // The argument list carries the bare path as its single entry, while the line puts it in
    // quotation marks because the path may hold blanks.
    EXPECT_EQ(command.arguments, std::vector<std::string>{path});
    EXPECT_EQ(command.line, "\"" + path + "\"");
}

// An installer works in its own folder, never among the projects; with no base folder
// that folder is relative, and the platform starts nothing.
TEST(InstallerTableTest, InstallerStartsInItsOwnFolder)
{
    // The working folder is the installer's path without its last separator and file name.
    const std::pair<std::string, std::string> cases[] = {
        {kBase + native("install/jclicauthor.exe"), kBase + "install"},
        {native("install/java_xp.exe"), "install"},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(installerCommand(path).workingFolder, folder) << path;
}

} // namespace
