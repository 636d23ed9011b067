// SPDX-License-Identifier: GPL-3.0-or-later
// Where the java the launcher would start lies, as the system names it after links: the
// Java runtime's folder, whose lib folder may hold a school's answers for JClic, is found
// from it.
#include "platform/programsearch.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using namespace quintavo;

namespace {

class ProgramSearchTest : public testing::Test {
protected:
    void SetUp() override
    {
        const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
        m_path.resize(size);
        GetEnvironmentVariableW(L"PATH", m_path.data(), size);
    }
    void TearDown() override { SetEnvironmentVariableW(L"PATH", m_path.c_str()); }

    std::wstring m_path;
};

TEST_F(ProgramSearchTest, JavaOnPathIsNamedInFull)
{
    test::TempFolder folder;
    folder.makeFolder("jre");
    folder.makeFolder("jre\\bin");
    folder.makeFile("jre\\bin\\java.exe");
    const std::string bin = folder.at("jre\\bin");
    SetEnvironmentVariableW(L"PATH", (std::wstring(bin.begin(), bin.end()) + L";" + m_path).c_str());

    const std::string found = platform::programLocation("java");
    // The system's own name for the file, without the long-path prefix it comes with.
    EXPECT_EQ(CompareStringOrdinal(std::wstring(found.begin(), found.end()).c_str(), -1,
                                   std::wstring(bin.begin(), bin.end()).append(L"\\java.exe").c_str(), -1, TRUE),
              CSTR_EQUAL)
        << found;
    EXPECT_EQ(platform::programLocation("no-such-program-here"), "");
}

} // namespace
