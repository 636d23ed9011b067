// SPDX-License-Identifier: GPL-3.0-or-later
// The project list as a front end drives it: entering its folder, reading the rows,
// the path of a row and the count, on a real folder.
#include "hiddenfile.h"
#include "installlayout.h"
#include "neutralfolder.h"
#include "projectfolder.h"
#include "projectlist.h"
#include "rownames.h"

#include "platform/workingfolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo {
namespace {

using test::NeutralFolder;

std::vector<std::string> namesOf(const ProjectList& list)
{
    return test::namesOf(list.rows());
}

TEST(ProjectListTest, ShowsTheListableProjectsOfItsFolderInOrder)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    for (const char* name : {"c.zip", "A.ZIP", "b.Zip", "notes.txt"})
        install.makeFile(std::string("jclic/") + name);
    test::makeHiddenFile(folder, "hidden.zip");
    install.makeFolder("jclic/folder.zip");

    ProjectList list;
    list.setMask(std::string(kProjectMask));
    list.enter(folder);
    EXPECT_TRUE(list.rows().empty()) << "rows are read only when asked";
    list.read();

    EXPECT_EQ(list.folder(), folder);
    EXPECT_EQ(platform::currentFolder(), folder) << "the list's folder becomes the working folder";
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"A.ZIP", "b.Zip", "c.zip"}));
    EXPECT_EQ(list.pathOf(1), joinPath(folder, "b.Zip"));
    // The count takes every entry that fits, hidden files and folders too.
    EXPECT_EQ(list.countEntries(kProjectMask), 5);
}

TEST(ProjectListTest, ReadingAgainFollowsTheFolder)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/b.zip");
    ProjectList list;
    list.setMask("*.zip");
    list.enter(folder);
    list.read();
    ASSERT_EQ(namesOf(list), (std::vector<std::string>{"b.zip"}));

    install.makeFile("jclic/a.zip");
    list.read();
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "b.zip"}));
}

TEST(ProjectListTest, AFolderThatCannotBeEnteredLeavesTheListAsItWas)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/a.zip");
    ProjectList list;
    list.setMask("*.zip");
    list.enter(folder);
    list.read();

    try {
        list.enter(install.at("missing"));
        FAIL() << "a missing folder was entered";
    } catch (const InOutError& error) {
        EXPECT_EQ(std::string(error.what()), "File not found");
    }
    EXPECT_EQ(list.folder(), folder);
    EXPECT_EQ(platform::currentFolder(), folder);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip"}));
}

TEST(ProjectListTest, StartsOnTheWorkingFolder)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("start");
    install.makeFile("start/x.zip");
    ASSERT_FALSE(platform::enterFolder(folder));
    ProjectList list;
    list.setMask("*.zip");
    EXPECT_EQ(list.folder(), folder);
    list.read();
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"x.zip"}));
}

} // namespace
} // namespace quintavo
