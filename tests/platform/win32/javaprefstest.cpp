// SPDX-License-Identifier: GPL-3.0-or-later
// Java's preference store in the registry of the tests' Wine prefix, under a node of the
// test's own: the data as the registry holds it, worked out by hand from Java's code.
#include "platform/javaprefs.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

using namespace quintavo;

namespace {

class JavaPrefsTest : public testing::Test {
protected:
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\JavaSoft\\Prefs\\" + m_top).c_str()); }

    // The data of value `name` as the registry holds it; "<type N>" for another type.
    std::wstring registryData(const wchar_t* name) const
    {
        wchar_t data[512] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, m_key.c_str(), name, RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS)
            return L"<missing>";
        return type == REG_SZ ? std::wstring(data) : L"<type " + std::to_wstring(type) + L">";
    }

    const std::wstring m_top = L"quintavo-test-" + std::to_wstring(GetCurrentProcessId());
    const std::string m_node = "quintavo-test-" + std::to_string(GetCurrentProcessId()) + "/edu/xtec";
    const std::wstring m_key = L"Software\\JavaSoft\\Prefs\\" + m_top + L"\\edu\\xtec";
};

TEST_F(JavaPrefsTest, ValuesGoInJavasCodeAndComeBack)
{
    EXPECT_EQ(platform::readUserPreferences(m_node), (std::map<std::string, std::string>{}));
    ASSERT_TRUE(platform::addUserPreferences(
        m_node, {{"JClic", "C:\\Users\\Ana Mar\xc3\xad" "a\\JClic"}, {"language", "ca"}}));

    EXPECT_EQ(registryData(L"/J/Clic"), L"/C:///Users///Ana /Mar/u00eda///J/Clic");
    EXPECT_EQ(registryData(L"language"), L"ca");
    EXPECT_EQ(platform::readUserPreferences(m_node),
              (std::map<std::string, std::string>{{"JClic", "C:\\Users\\Ana Mar\xc3\xad" "a\\JClic"}, {"language", "ca"}}));
}

TEST_F(JavaPrefsTest, StoredValuesAreKeptAndOnlyStringsRead)
{
    ASSERT_TRUE(platform::addUserPreferences(m_node, {{"language", "eu"}}));
    const DWORD one = 1;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, m_key.c_str(), L"/J/Clic", REG_DWORD, &one, sizeof one), ERROR_SUCCESS);

    // Java reads a value of another type as missing; the launcher still leaves it be.
    EXPECT_EQ(platform::readUserPreferences(m_node), (std::map<std::string, std::string>{{"language", "eu"}}));
    EXPECT_TRUE(platform::addUserPreferences(m_node, {{"language", "es"}, {"JClic", "C:\\x"}}));
    EXPECT_EQ(registryData(L"language"), L"eu");
    EXPECT_EQ(registryData(L"/J/Clic"), L"<type 4>");
}

} // namespace
