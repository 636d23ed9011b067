// SPDX-License-Identifier: GPL-3.0-or-later
// The project list as a front end drives it: entering its folder, reading the rows,
// the path of a row and the count, on a real folder.
#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectfolder.h"
#include "core/catalogue/projectlist.h"
#include "core/catalogue/projectlisting.h"
#include "hiddenfile.h"
#include "nativepath.h"
#include "neutralfolder.h"
#include "rownames.h"

#include "platform/workingfolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using test::NeutralFolder;

std::vector<std::string> namesOf(const ProjectList& list)
{
    return test::namesOf(list.rows());
}

// `list` on the "*.zip" files of `folder`, read once.
void readZips(ProjectList& list, const std::string& folder)
{
    list.setMask("*.zip");
    list.enter(folder);
    list.read();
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
    EXPECT_EQ(list.pathOf(1), folder + test::native("/b.Zip"));
    // The count comes from the same listing and takes every entry that fits, hidden
    // files and folders too.
    EXPECT_EQ(list.count(), 5);
}

TEST(ProjectListTest, ReadingAgainFollowsTheFolder)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/b.zip");
    ProjectList list;
    readZips(list, folder);
    ASSERT_EQ(namesOf(list), (std::vector<std::string>{"b.zip"}));

    install.makeFile("jclic/a.zip");
    list.read();
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "b.zip"}));
}

TEST(ProjectListTest, AListingMadeBeforeStandsForTheFirstRead)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/b.zip");
    install.makeFile("jclic/a.zip");
    platform::NameCollator collator;
    FolderListing before = listFolder(folder, "*.zip", kProjectMask, collator);
    install.makeFile("jclic/c.zip"); // come after the listing: not in the first read

    ProjectList list;
    list.setMask("*.zip");
    list.enter(folder);
    list.read(std::move(before));
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "b.zip"}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(platform::currentFolder(), folder) << "the folder is entered all the same";

    // The next read starts from the rows taken.
    list.read();
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "b.zip", "c.zip"}));
    EXPECT_EQ(list.count(), 3);
}

TEST(ProjectListTest, AFolderThatCannotBeEnteredLeavesTheListAsItWas)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/a.zip");
    ProjectList list;
    readZips(list, folder);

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

TEST(ProjectListTest, AReReadSwapsItsRowsInOnlyWhileItIsTheLatest)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/b.zip");
    ProjectList list;
    readZips(list, folder);
    EXPECT_FALSE(list.reading());

    install.makeFile("jclic/a.zip");
    const ReadRequest older = list.requestRead();
    EXPECT_TRUE(list.reading());
    // The request carries what it needs: the list may change while a worker reads.
    EXPECT_EQ(older.folder, folder);
    EXPECT_EQ(older.mask, "*.zip");
    ReadResult olderRows = performRead(older);
    EXPECT_EQ(test::namesOf(olderRows.rows), (std::vector<std::string>{"a.zip", "b.zip"}));

    install.makeFile("jclic/c.zip");
    const ReadRequest newer = list.requestRead();
    EXPECT_GT(newer.generation, older.generation);
    // The older result comes back after the newer request: it is stale, and the list
    // keeps showing the rows it had.
    EXPECT_FALSE(list.accept(std::move(olderRows)).taken);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"b.zip"}));
    EXPECT_TRUE(list.reading());

    EXPECT_TRUE(list.accept(performRead(newer)).taken);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "b.zip", "c.zip"}));
    EXPECT_FALSE(list.reading());
    // A re-read leaves the banner's count as the first listing gave it.
    EXPECT_EQ(list.count(), 1);
}

// A row the user picks while a re-read runs (say, with the first arrow key after the
// window was maximised) stays on its project when the rows come, wherever it now is.
TEST(ProjectListTest, APickMadeWhileAReReadRanFollowsItsProject)
{
    struct Case {
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> removed;
        int picked;
        int expected;
    };
    const Case cases[] = {
        {"the same names", {}, {}, 1, 1},
        {"a name sorted before it", {"a.zip"}, {}, 1, 2},
        {"a name before it gone", {}, {"b.zip"}, 1, 0},
        {"the picked project gone", {}, {"c.zip"}, 1, -1},
        {"nothing picked", {"a.zip"}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NeutralFolder install;
        const std::string folder = install.makeFolder("jclic");
        for (const char* name : {"b.zip", "c.zip", "d.zip"})
            install.makeFile(std::string("jclic/") + name);
        ProjectList list;
        readZips(list, folder);
        const ReadRequest request = list.requestRead();
        for (const std::string& name : c.added)
            install.makeFile("jclic/" + name);
        for (const std::string& name : c.removed)
            std::filesystem::remove(install.at("jclic/" + name));
        const TakenRows taken = list.accept(performRead(request), c.picked);
        EXPECT_TRUE(taken.taken);
        EXPECT_EQ(taken.selectedRow, c.expected);
    }
}

TEST(ProjectListTest, AReadOnTheListsThreadSupersedesAReReadUnderWay)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/a.zip");
    ProjectList list;
    list.setMask("*.zip");
    list.enter(folder);
    const ReadRequest request = list.requestRead();
    list.read();
    EXPECT_FALSE(list.accept(performRead(request)).taken);
    EXPECT_FALSE(list.reading());
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip"}));
}

TEST(ProjectListTest, AReReadOfAFolderGoneGivesNoRows)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    install.makeFile("jclic/a.zip");
    ProjectList list;
    readZips(list, folder);
    ASSERT_EQ(list.size(), 1U);
    const ReadRequest request = list.requestRead();
    ASSERT_FALSE(platform::enterFolder(install.path()));
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(list.accept(performRead(request)).taken);
    EXPECT_EQ(list.size(), 0U);
}

TEST(ProjectListTest, AResultForAListThatIsGoneGoesNowhere)
{
    std::vector<std::uint64_t> delivered;
    ReadMailbox mailbox([&delivered](ReadResult result) { delivered.push_back(result.generation); });
    mailbox.deliver(ReadResult{1, {}});
    mailbox.close();
    mailbox.deliver(ReadResult{2, {}});
    EXPECT_EQ(delivered, (std::vector<std::uint64_t>{1}));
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
