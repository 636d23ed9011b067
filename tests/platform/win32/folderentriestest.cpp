// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderentries.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quintavo::platform {
namespace {

// Builds folders on disk, lists them with forEachEntry and compares what the callback gets with
// what was put there. Most tests go through listing(), which gathers the entries into a map by
// name, so the order of the listing plays no part; names() cuts that map down where kind and
// hidden flag don't matter. The tests on failure and on vanishing entries call forEachEntry
// themselves, since they watch the callback itself.
struct Listed {
    EntryKind kind = EntryKind::File;
    bool hidden = false;
    bool operator==(const Listed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The kind's
// number is the index, so the texts must stay in the order of EntryKind's values and grow with
// them.
void PrintTo(const Listed& listed, std::ostream* out)
{
    static const char* const kKinds[] = {"File", "Folder", "System", "Dangling"};
    *out << kKinds[static_cast<int>(listed.kind)] << (listed.hidden ? " hidden" : "");
}

// Every entry the folder lists, each once.
std::map<std::string, Listed> listing(const std::string& folder)
{
    std::map<std::string, Listed> entries;
    const bool opened = forEachEntry(folder, [&](const FolderEntry& entry) {
        // emplace keeps the first entry of a name and answers false for a second, so a repeat is
        // reported here and not lost in the map.
        const bool first = entries.emplace(entry.name(), Listed{entry.kind(), entry.hidden()}).second;
        EXPECT_TRUE(first) << "listed twice: " << entry.name();
    });
    // EXPECT, as ASSERT would need a function that returns void; after a failure the caller still
    // gets what was gathered.
    EXPECT_TRUE(opened) << folder;
    return entries;
}

std::set<std::string> names(const std::map<std::string, Listed>& entries)
{
    std::set<std::string> result;
    for (const auto& [name, listed] : entries)
        result.insert(name);
    return result;
}

TEST(FolderEntriesTest, GivesEachEntryItsKindAndWhetherItIsHidden)
{
    struct Row {
        std::string name;
        bool folder;
        DWORD attributes;
        Listed listed;
    };
    // The hidden flag follows FILE_ATTRIBUTE_HIDDEN alone: a leading dot, as in ".zip", does not
    // set it. FILE_ATTRIBUTE_SYSTEM makes a file System but leaves a folder a Folder, and the
    // name's ending has no say in the kind, so "d.zip" is a Folder.
    const Row rows[] = {
        {"proyecto.zip", false, FILE_ATTRIBUTE_NORMAL, {EntryKind::File, false}},
        {"solo lectura.zip", false, FILE_ATTRIBUTE_READONLY, {EntryKind::File, false}},
        {"oculto.zip", false, FILE_ATTRIBUTE_HIDDEN, {EntryKind::File, true}},
        {"sistema.zip", false, FILE_ATTRIBUTE_SYSTEM, {EntryKind::System, false}},
        {"oculto de sistema.zip", false, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, {EntryKind::System, true}},
        {".zip", false, FILE_ATTRIBUTE_NORMAL, {EntryKind::File, false}},
        {"x.zipx", false, FILE_ATTRIBUTE_NORMAL, {EntryKind::File, false}},
        {"jclic", false, FILE_ATTRIBUTE_NORMAL, {EntryKind::File, false}},
        {"d.zip", true, 0, {EntryKind::Folder, false}},
        {"carpeta oculta.zip", true, FILE_ATTRIBUTE_HIDDEN, {EntryKind::Folder, true}},
        {"carpeta de sistema.zip", true, FILE_ATTRIBUTE_SYSTEM, {EntryKind::Folder, false}},
    };
    test::TempFolder folder;
    std::map<std::string, Listed> expected;
    for (const Row& row : rows) {
        if (row.folder)
            folder.makeFolder(row.name, row.attributes);
        else
            folder.makeFile(row.name, row.attributes);
        expected[row.name] = row.listed;
    }
    EXPECT_EQ(listing(folder.path()), expected);
}

// Names as the system holds them, never their 8.3 short names nor a code page's
// approximation; letter case as created.
TEST(FolderEntriesTest, KeepsEveryNameWhole)
{
    // The bytes are UTF-8. The emoji take a surrogate pair each in UTF-16, and the last name has
    // 251 + 4 = 255 characters, the most NTFS allows in one name.
    const std::set<std::string> created = {
        "Mis proyectos.zip",
        "Ni\xC3\xB1os y \xC3\x81rboles.zip",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1.zip",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.zip",
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xB2.zip",
        "MiXeD CaSe.ZiP",
        "una carpeta muy larga con un nombre de proyecto.zipx",
        std::string(251, 'n') + ".zip",
    };
    test::TempFolder folder;
    for (const std::string& name : created)
        folder.makeFile(name);
    EXPECT_EQ(names(listing(folder.path())), created);
}

TEST(FolderEntriesTest, KeepsANameWithALoneSurrogate)
{
    // ED A0 BD is U+D83D, the first half of a pair, written as if it were a character of its own.
    // The literal is split because "b" would otherwise be read as one more hex digit of \xBD.
    const std::string name = "a\xED\xA0\xBD" "b.zip";
    test::TempFolder folder;
    try {
        folder.makeFile(name);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "this file system cannot hold a lone surrogate";
    }
    EXPECT_EQ(names(listing(folder.path())), std::set<std::string>{name});
}

// The folder as the caller may write it: with or without a closing separator, "/" in
// place of "\", and deeper than MAX_PATH.
TEST(FolderEntriesTest, ListsAFolderHoweverItsPathIsWritten)
{
    // The parts have 107, 108 and 108 characters: each fits as a single name, but with "carpeta"
    // and three separators they come to 333, past MAX_PATH (260) wherever the root lies.
    const std::string parts[] = {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 " + std::string(100, 'x'),
                                 "segunda " + std::string(100, 'x'), "tercera " + std::string(100, 'x')};
    test::TempFolder root;
    std::string deep = "carpeta";
    root.makeFolder(deep);
    for (const std::string& part : parts) {
        deep += "\\" + part;
        root.makeFolder(deep);
    }
    root.makeFile(deep + "\\proyecto.zip");
    root.makeFolder(deep + "\\d.zip");
    const std::map<std::string, Listed> expected = {{"proyecto.zip", {EntryKind::File, false}},
                                                     {"d.zip", {EntryKind::Folder, false}}};

    std::string slashed = root.at(deep);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // Guards the test's premise: with a shorter path the loop below would prove nothing about long
    // ones.
    ASSERT_GT(root.at(deep).size(), std::size_t{MAX_PATH});
    for (const std::string& path : {root.at(deep), root.at(deep) + "\\", slashed, slashed + "/"})
        EXPECT_EQ(listing(path), expected) << path;

    root.makeFile("carpeta\\corta.zip");
    // The same closing "/" on a shorter path; the folder holds the new file and the first of the
    // nested folders.
    EXPECT_EQ(names(listing(root.at("carpeta") + "/")), (std::set<std::string>{"corta.zip", parts[0]}));
}

TEST(FolderEntriesTest, FailsOnAFolderThatCannotBeOpened)
{
    test::TempFolder folder;
    const std::string file = folder.makeFile("jclic");
    // A missing folder, a path whose parent is missing too, and a file in place of a folder. Each
    // must give false without a single call, so that a failure can't pass for an empty folder.
    for (const std::string& path : {folder.at("falta"), folder.at("falta\\jclic"), file}) {
        bool called = false;
        EXPECT_FALSE(forEachEntry(path, [&](const FolderEntry&) { called = true; })) << path;
        EXPECT_FALSE(called) << path;
    }
}

TEST(FolderEntriesTest, FollowsLinksToWhatTheyLeadTo)
{
    test::TempFolder folder;
    const std::string file = folder.makeFile("proyecto.zip");
    const std::string subfolder = folder.makeFolder("carpeta");
    struct Link {
        const char* name;
        std::string target;
        DWORD flags;
        EntryKind kind;
    };
    // The kind is the target's, not the link's, and a link whose target does not exist is
    // Dangling. A link to a folder has to be made with the directory flag.
    const Link links[] = {
        {"a un archivo.zip", file, 0, EntryKind::File},
        {"a una carpeta.zip", subfolder, SYMBOLIC_LINK_FLAG_DIRECTORY, EntryKind::Folder},
        {"roto.zip", folder.at("falta.zip"), 0, EntryKind::Dangling},
    };
    std::map<std::string, Listed> expected = {{"proyecto.zip", {EntryKind::File, false}},
                                              {"carpeta", {EntryKind::Folder, false}}};
    for (const Link& link : links) {
        // Wine answers success and makes no link.
        const std::wstring path = systemPath(folder.at(link.name));
        // GetFileAttributesW answers for the link itself and does not follow it, so "roto.zip"
        // passes this check although its target is missing.
        if (!CreateSymbolicLinkW(path.c_str(), systemPath(link.target).c_str(), link.flags)
            || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            GTEST_SKIP() << "no symbolic links here";
        expected[link.name] = {link.kind, false};
    }
    EXPECT_EQ(listing(folder.path()), expected);
}

// Entries removed while the folder is being listed: what is handed over is still a name
// the folder held, each once, and asking its kind does not fail.
TEST(FolderEntriesTest, BearsEntriesThatVanishWhileListed)
{
    test::TempFolder folder;
    // Holds full paths, as DeleteFileW needs them; the names handed over are therefore put through
    // at() before the lookup.
    std::set<std::string> created;
    for (int i = 0; i < 300; ++i)
        created.insert(folder.makeFile("proyecto " + std::to_string(i) + ".zip"));
    std::set<std::string> listed;
    bool first = true;
    EXPECT_TRUE(forEachEntry(folder.path(), [&](const FolderEntry& entry) {
        // The first call deletes all the files, the one being handed over included, so its kind
        // and those of later entries are asked when the files are already gone.
        if (first) {
            for (const std::string& path : created)
                DeleteFileW(systemPath(path).c_str());
            first = false;
        }
        EXPECT_TRUE(created.contains(folder.at(std::string(entry.name())))) << entry.name();
        EXPECT_TRUE(listed.insert(std::string(entry.name())).second) << entry.name();
        // The kind of a vanished file is left open, except that it must not turn into a Folder.
        EXPECT_NE(entry.kind(), EntryKind::Folder);
    }));
    EXPECT_FALSE(listed.empty());
}

} // namespace
} // namespace quintavo::platform
