// SPDX-License-Identifier: GPL-3.0-or-later
// The project list as a front end drives it: entering its folder, reading the rows,
// the path of a row and the count, on a real folder.
#include "core/catalogue/clickrule.h"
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

// A mask of two patterns, as "where to change what" has it for also listing JClic's own
// files: the rows, the count and the click rule all take both patterns.
TEST(ProjectListTest, AMaskOfTwoPatternsRulesTheRowsTheCountAndTheClick)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    for (const char* name : {"b.zip", "A.JCLIC", "c.jclic.zip", "d.jclic", "notes.txt", "e.jclicx", "f.jcl"})
        install.makeFile(std::string("jclic/") + name);
    test::makeHiddenFile(folder, "hidden.jclic");
    install.makeFolder("jclic/folder.jclic");

    ProjectList list;
    list.setMask("*.zip;*.jclic");
    list.enter(folder);
    list.read();

    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"A.JCLIC", "b.zip", "c.jclic.zip", "d.jclic"}));
    // The four rows, the hidden file and the folder.
    EXPECT_EQ(list.count(), 6);

    // Every row starts as a project; a file the list leaves out does not.
    const std::string earlier = folder + test::native("/earlier.zip");
    for (std::size_t row = 0; row < list.size(); ++row) {
        std::string current = earlier;
        applyClickRule(list.mask(), list.pathOf(row), current);
        EXPECT_EQ(current, list.pathOf(row));
    }
    for (const char* name : {"notes.txt", "e.jclicx", "f.jcl"}) {
        std::string current = earlier;
        applyClickRule(list.mask(), folder + test::native("/") + name, current);
        EXPECT_EQ(current, earlier) << name;
    }
}

// A name that fits two patterns is one row and one project in the count.
TEST(ProjectListTest, ANameFittingTwoPatternsIsListedAndCountedOnce)
{
    NeutralFolder install;
    const std::string folder = install.makeFolder("jclic");
    for (const char* name : {"a.zip", "ab.txt", "b.zip"})
        install.makeFile(std::string("jclic/") + name);

    ProjectList list;
    list.setMask("*.zip;a*");
    list.enter(folder);
    list.read();

    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"a.zip", "ab.txt", "b.zip"}));
    EXPECT_EQ(list.count(), 3);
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
    // The count comes with the rows it was listed with.
    EXPECT_EQ(list.count(), 3);
}

// A row the user picks while a re-read runs (say, with the first arrow key after the
// window was maximised) stays on its project when the rows come, wherever it now is; so
// does the row at the top of the list, or its place when its project is gone.
TEST(ProjectListTest, APickMadeWhileAReReadRanFollowsItsProject)
{
    struct Case {
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> removed;
        int picked;
        int expected;
        int top;
        int expectedTop;
    };
    const Case cases[] = {
        {"the same names", {}, {}, 1, 1, 2, 2},
        {"a name sorted before it", {"a.zip"}, {}, 1, 2, 1, 2},
        {"a name before it gone", {}, {"b.zip"}, 1, 0, 1, 0},
        {"the picked project gone", {}, {"c.zip"}, 1, -1, 1, 1},
        {"the last row gone from the top", {}, {"d.zip"}, 2, -1, 2, 1},
        {"every row gone", {}, {"b.zip", "c.zip", "d.zip"}, 0, -1, 0, -1},
        {"nothing picked", {"a.zip"}, {}, -1, -1, -1, -1},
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
        const TakenRows taken = list.accept(performRead(request), c.picked, c.top);
        EXPECT_TRUE(taken.taken);
        EXPECT_EQ(taken.selectedRow, c.expected);
        EXPECT_EQ(taken.topRow, c.expectedTop);
    }
}

// A re-read that finds the folder as it was changes nothing on screen; one that finds a
// name more, or only the count changed (a hidden project), does.
TEST(ProjectListTest, AReReadTellsWhetherItShowsTheSame)
{
    struct Case {
        const char* what;
        const char* added;
        bool hidden;
        bool same;
    };
    const Case cases[] = {
        {"nothing changed", nullptr, false, true},
        {"a project copied in", "c.zip", false, false},
        {"a hidden project copied in", "c.zip", true, false},
        {"a file the list leaves out", "notas.txt", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NeutralFolder install;
        const std::string folder = install.makeFolder("jclic");
        install.makeFile("jclic/a.zip");
        install.makeFile("jclic/b.zip");
        ProjectList list;
        readZips(list, folder);
        const ReadRequest request = list.requestRead();
        if (c.added != nullptr && c.hidden)
            test::makeHiddenFile(folder, c.added);
        else if (c.added != nullptr)
            install.makeFile(std::string("jclic/") + c.added);
        const ReadResult result = performRead(request);
        EXPECT_EQ(list.showsSame(result), c.same);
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
