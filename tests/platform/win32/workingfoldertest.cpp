// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/workingfolder.h"

#include "tempfolder.h"

#include <sddl.h>

#include <gtest/gtest.h>

namespace quintavo::platform {

// How GoogleTest compares and shows a failure.
void PrintTo(const FolderError& error, std::ostream* out)
{
    // The enumerator's number picks the text, so the names must stand in the order FolderFailure
    // declares them. A new enumerator needs its name here too, or the lookup reads past the end of
    // the array.
    static const char* const kFailures[] = {"Missing", "NotAFolder", "TooManyOpenFiles", "AccessDenied", "Other"};
    *out << kFailures[static_cast<int>(error.failure)] << " " << error.code;
}

// EXPECT_EQ compares optionals, whose own comparison finds this operator through the namespace of
// FolderError. Inside the unnamed namespace below it would not be found.
bool operator==(const FolderError& a, const FolderError& b)
{
    return a.failure == b.failure && a.code == b.code;
}

namespace {

class WorkingFolderTest : public testing::Test {
protected:
    // Members go in reverse order: m_kept leaves the folder first, and only then can m_folder
    // remove it, since Windows keeps a folder that is a working folder.
    test::TempFolder m_folder;
    const test::KeptWorkingFolder m_kept;
};

TEST_F(WorkingFolderTest, EntersAFolderByAnyNameAndReportsItWhole)
{
    const std::string names[] = {
        "Mis proyectos",
        "Ni\xC3\xB1os y \xC3\x81rboles",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xB2",
        "d.zip",
    };
    for (const std::string& name : names) {
        const std::string folder = m_folder.makeFolder(name);
        // A closing backslash is accepted but not reported back: both spellings must read as
        // `folder`.
        for (const std::string& path : {folder, folder + "\\"}) {
            EXPECT_EQ(enterFolder(path), std::nullopt) << path;
            EXPECT_EQ(currentFolder(), folder) << path;
        }
    }
}

// Each reason a folder cannot be entered comes with the system's own number.
TEST_F(WorkingFolderTest, SaysWhyAFolderCannotBeEntered)
{
    m_folder.makeFile("jclic");
    struct Row {
        const char* path;
        FolderError error;
    };
    const Row rows[] = {
        {"falta", {FolderFailure::Missing, ERROR_FILE_NOT_FOUND}},
        {"falta\\jclic", {FolderFailure::Missing, ERROR_PATH_NOT_FOUND}},
        {"jclic", {FolderFailure::NotAFolder, ERROR_DIRECTORY}},
    };
    // Relative rows are looked up from here, and a failed attempt must leave the process here.
    ASSERT_EQ(enterFolder(m_folder.path()), std::nullopt);
    for (const Row& row : rows) {
        for (const std::string& path : {std::string(row.path), m_folder.at(row.path)}) {
            EXPECT_EQ(enterFolder(path), row.error) << path;
            EXPECT_EQ(currentFolder(), m_folder.path()) << path;
        }
    }
}

// A folder whose access list lets no one in. Whether this system applies access lists
// (Wine does not) is asked of the system itself first.
TEST_F(WorkingFolderTest, SaysWhenAFolderMayNotBeEntered)
{
    const std::wstring folder = systemPath(m_folder.makeFolder("cerrada"));
    PSECURITY_DESCRIPTOR closed = nullptr;
    // "D:P" is an access list with no entries that inherits none, so it grants nothing to anyone.
    // Having no list at all would mean the opposite, access for everyone.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P", SDDL_REVISION_1, &closed, nullptr));
    const bool applied = SetFileSecurityW(folder.c_str(), DACL_SECURITY_INFORMATION, closed);
    // The conversion allocates the descriptor for LocalFree. It is freed before the check, which
    // may end the test.
    LocalFree(closed);
    ASSERT_TRUE(applied);
    // Where the system does let us in, this leaves the process inside "cerrada"; the next line
    // brings both cases back to the same start.
    const bool systemRefuses = !SetCurrentDirectoryW(folder.c_str()) && GetLastError() == ERROR_ACCESS_DENIED;
    ASSERT_EQ(enterFolder(m_folder.path()), std::nullopt);

    // The results are only kept here and checked further down, so that the folder is opened again
    // before the skip can end the test.
    const std::optional<FolderError> error = enterFolder(m_folder.at("cerrada"));
    const std::string current = currentFolder();

    PSECURITY_DESCRIPTOR open = nullptr;
    // One entry: allow (A) full file access (FA) to everyone (WD).
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;FA;;;WD)", SDDL_REVISION_1, &open,
                                                                     nullptr));
    SetFileSecurityW(folder.c_str(), DACL_SECURITY_INFORMATION, open);
    LocalFree(open);
    if (!systemRefuses)
        GTEST_SKIP() << "this system lets a folder with an empty access list be entered";
    EXPECT_EQ(error, (FolderError{FolderFailure::AccessDenied, ERROR_ACCESS_DENIED}));
    EXPECT_EQ(current, m_folder.path());
}

// A folder deeper than MAX_PATH is entered where the system enters it by its verbatim
// ("\\?\") name; where the system refuses that too, the system's reason is reported.
TEST_F(WorkingFolderTest, EntersAFolderDeeperThanMaxPathWhereTheSystemDoes)
{
    std::string deep = m_folder.makeFolder("carpeta");
    // Each level adds a backslash, 8 letters and 100 x's, 109 characters in all. Three levels add
    // 327, past MAX_PATH (260) whatever the temporary folder is, while each name stays below the
    // 255 a single name may have.
    for (const char* part : {"primera ", "segunda ", "tercera "}) {
        // makeFolder wants a name relative to m_folder, so its path and the backslash after it are
        // cut off.
        deep = m_folder.makeFolder(deep.substr(m_folder.path().size() + 1) + "\\" + part + std::string(100, 'x'));
    }
    ASSERT_GT(deep.size(), std::size_t{MAX_PATH});
    const std::wstring verbatim = L"\\\\?\\" + toWide(deep);
    const bool systemEnters = SetCurrentDirectoryW(verbatim.c_str());
    // Read at once, before another system call can replace the number.
    const DWORD systemRefusal = systemEnters ? 0 : GetLastError();
    ASSERT_EQ(enterFolder(m_folder.path()), std::nullopt);

    const std::optional<FolderError> error = enterFolder(deep);
    if (systemEnters) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(currentFolder(), deep);
    } else {
        ASSERT_NE(error, std::nullopt);
        EXPECT_EQ(error->code, static_cast<int>(systemRefusal));
        EXPECT_EQ(currentFolder(), m_folder.path());
    }
}

TEST_F(WorkingFolderTest, GoesBackToTheSavedFolder)
{
    const std::string first = m_folder.makeFolder("primera \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1");
    const std::string second = m_folder.makeFolder("segunda");
    ASSERT_EQ(enterFolder(first), std::nullopt);
    // Takes the folder current at this moment, so it must be made while the process is in `first`.
    const SavedWorkingFolder saved;
    ASSERT_EQ(saved.failure(), std::nullopt);
    ASSERT_EQ(enterFolder(second), std::nullopt);
    EXPECT_EQ(saved.restore(), std::nullopt);
    EXPECT_EQ(currentFolder(), first);

    // Gone since it was saved: going back fails and says why.
    ASSERT_EQ(enterFolder(second), std::nullopt);
    // Possible only because the process has moved on to `second`.
    ASSERT_TRUE(RemoveDirectoryW(systemPath(first).c_str()));
    const std::optional<FolderError> error = saved.restore();
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->failure, FolderFailure::Missing);
    EXPECT_EQ(currentFolder(), second);
}

} // namespace
} // namespace quintavo::platform
