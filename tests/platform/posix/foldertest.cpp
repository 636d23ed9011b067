// SPDX-License-Identifier: GPL-3.0-or-later
#include "childprocess.h"
#include "core/catalogue/listingrules.h"
#include "core/catalogue/projectlisting.h"
#include "rownames.h"
#include "tempfolder.h"

#include "platform/folderentries.h"
#include "platform/namecollator.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using test::namesOf;
using platform::EntryKind;
using test::TempFolder;

// The kinds makeItems() can put on disk. A fifo and a socket both stand for entries that are
// neither file nor folder, which the tests expect as EntryKind::System.
enum class Make { File, Folder, Fifo, Socket, Link };

// The defaults let a table name a plain file by its name alone: {"a.zip"} is a file, {"s.zip",
// Make::Fifo} a fifo, and only links need the third value.
struct Item {
    std::string name;
    Make make = Make::File;
    std::string linkTarget = {}; // for Make::Link, relative to the folder
};

// Items are made in the order given, so a folder or file can come before the links to it. A link
// needs no existing target: "missing" is never made, and "loop.zip" names itself.
void makeItems(const TempFolder& folder, const std::vector<Item>& items)
{
    for (const auto& item : items) {
        switch (item.make) {
        case Make::File:
            folder.makeFile(item.name);
            break;
        case Make::Folder:
            folder.makeFolder(item.name);
            break;
        case Make::Fifo:
            folder.makeFifo(item.name);
            break;
        case Make::Socket:
            folder.makeSocket(item.name);
            break;
        case Make::Link:
            folder.makeLink(item.name, item.linkTarget);
            break;
        }
    }
}

// Gives two lists of the same names one order, whatever order the folder was read in. std::string
// compares bytes as unsigned, so a name starting with \xff goes after the ASCII ones.
std::vector<std::string> sortedBytes(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// One listing as the project list makes it: `mask` for both the rows and the count.
FolderListing listingOf(const std::string& folder, std::string_view mask)
{
    // The locale is named here so that the expected order does not hang on the environment the
    // tests run in, and a new collator for each listing carries nothing over from the one before.
    platform::NameCollator collator("en_US");
    return listFolder(folder, mask, mask, collator);
}

struct Scenario {
    std::string title;
    std::vector<Item> items;
    std::vector<std::string> rows; // in the order the list shows them
    // Names that match the mask, including those the rows leave out: hidden files, folders, fifos,
    // sockets and dangling links. It can therefore be larger than the number of rows.
    long long count = 0;
    // When false, rows and expectation are both sorted by bytes first, so only the set of names is
    // checked and not how the collator ranks odd ones.
    bool orderMatters = true;
};

TEST(ProjectFolderContentsTest, RowsAndCountFollowTheKindsOfEntries)
{
    // 251 + 4 = 255 bytes, the longest file name the usual Linux file systems accept.
    const std::string longName = std::string(251, 'x') + ".zip";
    // The "links" case shows how rows and count part: a.zip, r.zip, l.zip, f.zip and loop.zip
    // match "*.zip", so the count is 5, while "d" does not match. Only a.zip and r.zip lead to a
    // plain file, so they alone become rows.
    const std::vector<Scenario> scenarios = {
        {"empty folder", {}, {}, 0},
        {"one project", {{"a.zip"}}, {"a.zip"}, 1},
        {"letter cases", {{"b.zip"}, {"A.ZIP"}, {"c.Zip"}}, {"A.ZIP", "b.zip", "c.Zip"}, 3},
        {"hidden, system and folder entries beside a project",
         {{"a.zip"}, {".h.zip"}, {"s.zip", Make::Fifo}, {"d.zip", Make::Folder}},
         {"a.zip"},
         4},
        {"a socket", {{"a.zip"}, {"k.zip", Make::Socket}}, {"a.zip"}, 2},
        {"links",
         {{"a.zip"},
          {"d", Make::Folder},
          {"r.zip", Make::Link, "a.zip"},
          {"l.zip", Make::Link, "missing"},
          {"f.zip", Make::Link, "d"},
          {"loop.zip", Make::Link, "loop.zip"}},
         {"a.zip", "r.zip"},
         5},
        {"other names", {{"notes.txt"}, {"a.zip.bak"}, {"zip"}, {"a.zipx"}, {"a.zi"}}, {}, 0},
        {"whole name .zip is hidden", {{".zip"}}, {}, 1},
        {"awkward names",
         {{"with space.zip"}, {"new\nline.zip"}, {"\xff\xfe.zip"}, {"-rf.zip"}, {"quote\"'.zip"}, {longName}},
         {"with space.zip", "new\nline.zip", "\xff\xfe.zip", "-rf.zip", "quote\"'.zip", longName},
         6,
         false},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.title);
        // A new folder for each scenario: entries left from the one before would add to its count.
        TempFolder folder;
        makeItems(folder, scenario.items);

        const FolderListing listing = listingOf(folder.path(), "*.zip");
        const auto rows = namesOf(listing.rows);
        if (scenario.orderMatters)
            EXPECT_EQ(rows, scenario.rows);
        else
            EXPECT_EQ(sortedBytes(rows), sortedBytes(scenario.rows));
        EXPECT_EQ(listing.count, scenario.count);
    }
}

TEST(ProjectFolderContentsTest, EntriesCarryTheirKindAfterFollowingLinks)
{
    TempFolder folder;
    makeItems(folder,
              {{"a.zip"},
               {".h.zip"},
               {"s.zip", Make::Fifo},
               {"k.zip", Make::Socket},
               {"d.zip", Make::Folder},
               {"r.zip", Make::Link, "a.zip"},
               {"f.zip", Make::Link, "d.zip"},
               {"p.zip", Make::Link, "s.zip"},
               {"l.zip", Make::Link, "missing"},
               {"loop.zip", Make::Link, "loop.zip"},
               {"notes.txt"}});
    // The kind belongs to what a link leads to: f.zip is a folder through d.zip and p.zip a system
    // entry through s.zip. A missing target and a link to itself both end as Dangling.
    const std::map<std::string, EntryKind> expected = {
        {"a.zip", EntryKind::File},       {".h.zip", EntryKind::File},    {"s.zip", EntryKind::System},
        {"k.zip", EntryKind::System},     {"d.zip", EntryKind::Folder},   {"r.zip", EntryKind::File},
        {"f.zip", EntryKind::Folder},     {"p.zip", EntryKind::System},   {"l.zip", EntryKind::Dangling},
        {"loop.zip", EntryKind::Dangling}, {"notes.txt", EntryKind::File},
    };

    std::map<std::string, EntryKind> found;
    std::vector<std::string> listable;
    const bool opened = platform::forEachEntry(folder.path(), [&](const platform::FolderEntry& entry) {
        // emplace() refuses a name it already holds, so a second visit is reported here. Comparing
        // the maps afterwards would not show it.
        EXPECT_TRUE(found.emplace(entry.name(), entry.kind()).second) << "listed twice: " << entry.name();
        EXPECT_EQ(entry.hidden(), entry.name().starts_with('.'));
        // No mask takes part here, so notes.txt is listable too, while .h.zip drops out for being
        // hidden and the rest for their kind.
        if (isListable(entry.kind(), entry.hidden()))
            listable.emplace_back(entry.name());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(sortedBytes(listable), (std::vector<std::string> {"a.zip", "notes.txt", "r.zip"}));
}

TEST(ProjectFolderContentsTest, DotAndDotDotAreNeverEntries)
{
    TempFolder folder;
    int entries = 0;
    ASSERT_TRUE(platform::forEachEntry(folder.path(), [&](const platform::FolderEntry&) { ++entries; }));
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(listingOf(folder.path(), "*").count, 0);
    EXPECT_EQ(listingOf(folder.path(), "?*").count, 0);

    folder.makeFile(".x");
    // A name beginning with a dot does count, so the zeros above are not owed to a rule that
    // passes over all such names.
    EXPECT_EQ(listingOf(folder.path(), "*").count, 1);
}

TEST(ProjectFolderContentsTest, SeveralPatternsListEachNameOnce)
{
    TempFolder folder;
    makeItems(folder, {{"a.zip"}, {"c.ZIP"}, {"b.txt"}, {"d.doc"}});

    // a.zip and c.ZIP each fit both "*.zip" and "*.ZIP", since letter case is ignored, yet each
    // gives one row and adds one to the count.
    EXPECT_EQ(namesOf(listingOf(folder.path(), "*.zip;*.txt;*.ZIP").rows),
              (std::vector<std::string> {"a.zip", "b.txt", "c.ZIP"}));
    EXPECT_EQ(listingOf(folder.path(), "*.zip;*.txt;*.ZIP").count, 3);
    // a.zip fits both patterns and c.ZIP only the second; b.txt and d.doc fit neither, hence 2.
    EXPECT_EQ(namesOf(listingOf(folder.path(), "a*;*.zip").rows), (std::vector<std::string> {"a.zip", "c.ZIP"}));
    EXPECT_EQ(listingOf(folder.path(), "a*;*.zip").count, 2);
    // Nothing but separators leaves no pattern to match, so the mask selects no name rather than
    // every name.
    EXPECT_TRUE(listingOf(folder.path(), ";;").rows.empty());
    EXPECT_EQ(listingOf(folder.path(), ";;").count, 0);
}

TEST(ProjectFolderContentsTest, AFolderThatCannotBeReadGivesNothing)
{
    TempFolder folder;
    const std::string plainFile = folder.makeFile("plain.zip");
    // Three ways to fail: a path that is not there, a file where a folder is expected, and an
    // empty path.
    for (const std::string& path : {folder.at("missing"), plainFile, std::string()}) {
        SCOPED_TRACE("folder \"" + path + "\"");
        EXPECT_FALSE(platform::forEachEntry(path, [](const platform::FolderEntry&) {}));
        const FolderListing listing = listingOf(path, "*.zip");
        EXPECT_TRUE(listing.rows.empty());
        EXPECT_EQ(listing.count, 0);
    }
}

TEST(ProjectFolderContentsTest, AFolderWithoutReadPermissionGivesNothing)
{
    TempFolder folder;
    // Opens the outer folder to other users. Otherwise the child, once it is "nobody", could be
    // stopped here and never put the mode of `locked` to the test.
    chmod(folder.path().c_str(), 0755);
    const std::string locked = folder.makeFolder("locked");
    // Made before the folder is locked, because afterwards an ordinary user could not create it.
    // Its presence means that an empty listing comes from the permissions.
    folder.makeFile("locked/a.zip");
    chmod(locked.c_str(), 0);

    // Mode 0 does not stop root, so a root run gives up its user first; an ordinary user is shut
    // out even as owner.
    const auto outcome = test::runInChild(
        [&] {
            // The checks are joined into one bool because the child reports only through its exit
            // status; a failed EXPECT in there would not reach the parent's results.
            const FolderListing listing = listingOf(locked, "*.zip");
            return !platform::forEachEntry(locked, [](const platform::FolderEntry&) {}) && listing.rows.empty()
                && listing.count == 0;
        },
        test::Privileges::Dropped, locked);
    if (outcome == test::ChildOutcome::Unavailable)
        GTEST_SKIP() << "file permissions are not enforced for this process";
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);
}

} // namespace
} // namespace quintavo
