// SPDX-License-Identifier: GPL-3.0-or-later
// Which paths lie on a network share: a UNC path by its form, without asking its server;
// a drive by its type, as the system reports it.
#include "platform/folderwatch.h"

#include <gtest/gtest.h>

namespace quintavo::platform {
namespace {

TEST(NetworkShareTest, UncPathsAreSharesAndLocalDrivesAreNot)
{
    const struct {
        const char* path;
        bool share;
    } cases[] = {
        {R"(\\servidor\aula\jclic)", true},
        {R"(\\?\UNC\servidor\aula\jclic)", true},
        {"//servidor/aula/jclic", true},
        {R"(C:\Quintavo\jclic)", false},
        {R"(\\?\C:\Quintavo\jclic)", false},
        {R"(\\.\C:\Quintavo\jclic)", false},
        {"jclic", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(onNetworkShare(c.path), c.share);
    }
}

} // namespace
} // namespace quintavo::platform
