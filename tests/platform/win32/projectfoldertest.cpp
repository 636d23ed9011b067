// SPDX-License-Identifier: GPL-3.0-or-later
// The core's listing rules and folder messages over a real Windows folder: attributes,
// 8.3 short names, names of no 8-bit code page, the system's own error numbers.
#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectfolder.h"
#include "core/catalogue/projectlisting.h"

#include "platform/namecollator.h"
#include "platform/workingfolder.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace quintavo {
namespace {

// One listing as the project list makes it: `mask` for both the rows and the count.
FolderListing listingOf(const std::string& folder, std::string_view mask)
{
    platform::NameCollator collator("es-ES");
    return listFolder(folder, mask, mask, collator);
}

std::vector<std::string> rowNames(const std::string& folder, std::string_view mask)
{
    const FolderRows rows = listingOf(folder, mask).rows;
    std::vector<std::string> names;
    for (std::size_t row = 0; row < rows.size(); ++row)
        names.emplace_back(rows.name(row));
    return names;
}

// A project folder as a school may fill it.
class ProjectFolderTest : public testing::Test {
protected:
    ProjectFolderTest()
    {
        struct Entry {
            std::string name;
            bool folder = false;
            DWORD attributes = FILE_ATTRIBUTE_NORMAL;
        };
        const Entry entries[] = {
            {"proyecto.zip"},
            {"B.ZIP"},
            {"\xC3\x91" "and\xC3\xBA.zip"},           // Ñandú
            {"N\xC3\xBAmeros.zip"},                   // Números
            {"\xC3\x81rbol.zip"},                     // Árbol
            {"arbol.zip"},
            {"s\xC3\xB3lo lectura.zip", false, FILE_ATTRIBUTE_READONLY},
            {kGreek},
            {kJapanese},
            {kEmoji},
            {kLongName},
            {"oculto.zip", false, FILE_ATTRIBUTE_HIDDEN},
            {"sistema.zip", false, FILE_ATTRIBUTE_SYSTEM},
            {"d.zip", true},
            {"x.zipx"},
            {"notas.txt"},
        };
        for (const Entry& entry : entries) {
            if (entry.folder)
                m_install.makeFolder("jclic\\" + entry.name);
            else
                m_install.makeFile("jclic\\" + entry.name, entry.attributes);
        }
    }

    const std::string kGreek = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1.zip";
    const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.zip";
    const std::string kEmoji = "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xB2.zip";
    const std::string kLongName = "z" + std::string(250, 'n') + ".zip";
    test::TempFolder m_install;
    const std::string m_folder = m_install.makeFolder("jclic");
    const test::KeptWorkingFolder m_kept;
};

// Plain files only, neither hidden nor the system's; Spain's order for Spanish names; a
// name kept whole whatever its letters. "x.zipx" stays out although its short name ends
// in ".ZIP".
TEST_F(ProjectFolderTest, ListsTheVisibleProjectFilesInOrder)
{
    const std::vector<std::string> names = rowNames(m_folder, kProjectMask);

    const std::vector<std::string> spanish = {"arbol.zip", "\xC3\x81rbol.zip", "B.ZIP", "N\xC3\xBAmeros.zip",
                                              "\xC3\x91" "and\xC3\xBA.zip", "proyecto.zip",
                                              "s\xC3\xB3lo lectura.zip", kLongName};
    std::vector<std::string> latin;
    std::copy_if(names.begin(), names.end(), std::back_inserter(latin),
                 [&](const std::string& name) { return name != kGreek && name != kJapanese && name != kEmoji; });
    EXPECT_EQ(latin, spanish);
    std::set<std::string> expected(spanish.begin(), spanish.end());
    expected.insert({kGreek, kJapanese, kEmoji});
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

// The count takes every entry that fits, hidden, system and folder alike, and no entry
// by its short name.
TEST_F(ProjectFolderTest, CountsEveryEntryThatFitsByItsOwnName)
{
    EXPECT_EQ(listingOf(m_folder, kProjectMask).count, 14);
    EXPECT_EQ(listingOf(m_folder, "*.zipx").count, 1);
    EXPECT_EQ(listingOf(m_folder, "x.*").count, 1);
}

// The fault the launcher's own matching guards against is real here: the system's
// wildcard finds "x.zipx" by its short name.
TEST_F(ProjectFolderTest, TheSystemsOwnWildcardWouldTakeTheShortName)
{
    std::set<std::string> found;
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW(platform::systemPath(m_folder, "*.zip").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do
        found.insert(platform::fromWide(data.cFileName));
    while (FindNextFileW(find, &data));
    FindClose(find);
    EXPECT_TRUE(found.contains("x.zipx"));
}

// The texts the user sees for each reason the project folder cannot be entered, from the
// system's own numbers; the working folder stays where it was.
TEST_F(ProjectFolderTest, SaysWhyTheProjectFolderCannotBeEntered)
{
    test::TempFolder other;
    other.makeFile("jclic");
    const std::string start = other.makeFolder("inicio");
    ASSERT_EQ(platform::enterFolder(start), std::nullopt);
    struct Row {
        std::string folder;
        std::string message;
    };
    const Row rows[] = {
        {other.at("falta"), "File not found"},
        {other.at("falta\\jclic"), "Invalid filename"},
        {other.at("jclic"), "File not found"},
        {other.at("jclic\\jclic"), "Invalid filename"},
        {"jclic", "File not found"},
    };
    for (const Row& row : rows) {
        try {
            static_cast<void>(enterProjectFolder(row.folder));
            ADD_FAILURE() << row.folder << " was entered";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.what(), row.message) << row.folder;
        }
        EXPECT_EQ(platform::currentFolder(), start) << row.folder;
    }
}

TEST_F(ProjectFolderTest, EntersAProjectFolderByAnyName)
{
    for (const std::string& name : {std::string("Mis proyectos"), kGreek, kJapanese, kEmoji}) {
        const std::string folder = m_install.makeFolder(name + " jclic");
        for (const std::string& path : {folder, folder + "\\", folder + "/"}) {
            EXPECT_EQ(enterProjectFolder(path), folder) << path;
            EXPECT_EQ(platform::currentFolder(), folder) << path;
        }
    }
}

} // namespace
} // namespace quintavo
