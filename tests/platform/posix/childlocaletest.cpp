// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/childlocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quintavo;

namespace {

using Environment = std::vector<std::string>;

// childEnvironment() gets `launcher` and `launcherIsUtf8`, and its result must hold the entries of
// `child`. The flag comes from the row and is not worked out from the names, which is how
// LANG=xx_YY.UTF-8 can stand for a session that is not UTF-8.
struct LocaleCase {
    const char* what;
    Environment launcher;
    bool launcherIsUtf8;
    Environment child; // compared as sets: the order of entries means nothing
};

// Works on its own copy, so the case table stays as written. Repeated entries survive the sort:
// had both LC_CTYPE entries of the repeated case been replaced and kept, two would face one and
// the test would fail.
Environment sorted(Environment environment)
{
    std::sort(environment.begin(), environment.end());
    return environment;
}

TEST(ChildLocaleTest, OnlyTheCharacterSetVariableChangesAndOnlyWhenNeeded)
{
    // With the flag false, one variable ends up as C.UTF-8: LC_ALL when it has a value, otherwise
    // LC_CTYPE, replaced where present and added where not. A bare "LC_ALL" without an equals sign
    // is no setting, so LC_CTYPE is added there too.
    const LocaleCase cases[] = {
        {"a UTF-8 session is passed on as it is",
         {"LANG=es_ES.UTF-8", "PATH=/usr/bin"}, true, {"LANG=es_ES.UTF-8", "PATH=/usr/bin"}},
        {"LC_ALL naming UTF-8 is passed on", {"LC_ALL=ca_ES.UTF-8"}, true, {"LC_ALL=ca_ES.UTF-8"}},
        {"LANG=C: the character set alone becomes UTF-8",
         {"LANG=C", "HOME=/home/ana"}, false, {"LANG=C", "HOME=/home/ana", "LC_CTYPE=C.UTF-8"}},
        {"no locale variable at all", {"PATH=/bin"}, false, {"PATH=/bin", "LC_CTYPE=C.UTF-8"}},
        {"a non-UTF-8 LC_CTYPE is replaced, collation and messages kept",
         {"LC_CTYPE=es_ES.ISO-8859-1", "LC_COLLATE=es_ES.ISO-8859-1", "LC_MESSAGES=es_ES", "LANG=es_ES"}, false,
         {"LC_CTYPE=C.UTF-8", "LC_COLLATE=es_ES.ISO-8859-1", "LC_MESSAGES=es_ES", "LANG=es_ES"}},
        {"LC_ALL overrides every category, so it is the one that changes",
         {"LC_ALL=C", "LC_CTYPE=es_ES.UTF-8", "LANG=es_ES.UTF-8"}, false,
         {"LC_ALL=C.UTF-8", "LC_CTYPE=es_ES.UTF-8", "LANG=es_ES.UTF-8"}},
        {"an empty LC_ALL counts as unset and stays as it is",
         {"LC_ALL=", "LANG=POSIX"}, false, {"LC_ALL=", "LANG=POSIX", "LC_CTYPE=C.UTF-8"}},
        {"a locale named UTF-8 but not installed still gets one that is",
         {"LANG=xx_YY.UTF-8"}, false, {"LANG=xx_YY.UTF-8", "LC_CTYPE=C.UTF-8"}},
        {"a repeated LC_CTYPE leaves one entry",
         {"LC_CTYPE=C", "LC_CTYPE=POSIX"}, false, {"LC_CTYPE=C.UTF-8"}},
        {"variables that only begin like a locale one are left alone",
         {"LC_ALLX=1", "LC_CTYPES=2", "LC_ALL"}, false, {"LC_ALLX=1", "LC_CTYPES=2", "LC_ALL", "LC_CTYPE=C.UTF-8"}},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sorted(childEnvironment(c.launcher, c.launcherIsUtf8)), sorted(c.child));
    }
}

} // namespace
