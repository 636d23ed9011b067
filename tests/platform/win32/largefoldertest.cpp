// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderentries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace quintavo::platform {
namespace {

// A folder of 100,000 entries "0.zip" to "99999.zip", made by the test run beforehand:
// under Wine, making that many files from a Windows program takes hours.
TEST(LargeFolderTest, ListsAHundredThousandEntriesEachOnce)
{
    const char* folder = std::getenv("QUINTAVO_LARGE_FOLDER");
    if (folder == nullptr)
        GTEST_SKIP() << "QUINTAVO_LARGE_FOLDER names no prepared folder";
    std::set<std::string> listed;
    std::size_t handed = 0;
    EXPECT_TRUE(forEachEntry(folder, [&](const FolderEntry& entry) {
        ++handed;
        listed.emplace(entry.name());
        EXPECT_EQ(entry.kind(), EntryKind::File);
    }));
    EXPECT_EQ(handed, 100'000u);
    ASSERT_EQ(listed.size(), 100'000u);
    EXPECT_TRUE(listed.contains("0.zip"));
    EXPECT_TRUE(listed.contains("99999.zip"));
}

} // namespace
} // namespace quintavo::platform
