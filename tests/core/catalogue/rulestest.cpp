// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/clickrule.h"
#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectcount.h"
#include "core/catalogue/wildcardmask.h"

#include "platform/pathsyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo {
namespace {

// Checks the catalogue's rules through tables of cases: wildcard patterns and masks, the file name
// at the end of a path, which selection becomes the current project, the base folder of an
// executable, the joining of paths and the banner text. Most tests loop over a local table of
// structs, so a new example is usually one more row. The tests share no state and can run in any
// order.
struct PatternCase {
    std::string name;
    std::string pattern;
    bool matches;
};

TEST(WildcardTest, NamesFitPatterns)
{
    // A pattern must cover the whole name: "a.zip.bak" fails "*.zip" because text is left over.
    // "*" may stand for nothing, so ".zip" fits "*.zip", while "?" needs exactly one character, so
    // ".zip" fails "?.zip". Letter case is ignored on both sides.
    const std::vector<PatternCase> cases = {
        {"a.zip", "*.zip", true},
        {"A.ZIP", "*.zip", true},
        {"c.Zip", "*.ZIP", true},
        {".zip", "*.zip", true},
        {"a.zip.bak", "*.zip", false},
        {"a.zipx", "*.zip", false},
        {"zip", "*.zip", false},
        {"a.zi", "*.zip", false},
        {"notes.txt", "*.zip", false},
        {"a.zip", "?.zip", true},
        {"ab.zip", "?.zip", false},
        {".zip", "?.zip", false},
        {"ab.zip", "a?.ZIP", true},
        {"café.zip", "caf?.zip", true},           // "?" takes a whole accented letter
        {"é", "??", false},                       // ... and only one
        {"x\xff.zip", "x?.zip", true},            // a byte that is not UTF-8 is one character
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abcbc", "a*bc", true},
        {"abcbd", "a*bc", false},
        {"a*b", "a*b", true},
        {"anything", "**", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"", "?", false},
        {"[a].zip", "[a].zip", true},             // brackets are plain characters
        {"a.zip", "[a].zip", false},
        {"\\a.zip", "\\a.zip", true},             // so is the backslash
        {"-rf.zip", "-*.zip", true},
        {"new\nline.zip", "new?line.zip", true},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ goes on after a failure, so the trace is what tells which row of the table
        // failed.
        SCOPED_TRACE("name \"" + c.name + "\", pattern \"" + c.pattern + "\"");
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches);
    }
}

TEST(WildcardTest, ManyStarsAgainstALongNameEndWithoutBacktrackingForever)
{
    // The name holds no "c", so the first pattern can only fail at its very end. A matcher that
    // tried every way of sharing 20000 letters among the stars would practically never finish. No
    // time limit is asserted: such a matcher would show as a test that hangs.
    const std::string name = std::string(20000, 'a') + "b";
    EXPECT_FALSE(matchesPattern(name, "*a*a*a*a*a*a*a*a*a*a*c"));
    EXPECT_TRUE(matchesPattern(name, "*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(WildcardTest, MasksSplitAtSemicolons)
{
    EXPECT_EQ(splitMask("*.zip"), (std::vector<std::string_view> {"*.zip"}));
    EXPECT_EQ(splitMask("*.zip;*.jclic"), (std::vector<std::string_view> {"*.zip", "*.jclic"}));
    // Empty pieces are dropped wherever they stand, so this mask yields two patterns. Kept, an
    // empty piece would be a pattern that fits the empty name, as the table above has it.
    EXPECT_EQ(splitMask(";;*.zip;;a?;"), (std::vector<std::string_view> {"*.zip", "a?"}));
    EXPECT_TRUE(splitMask("").empty());
    EXPECT_TRUE(splitMask(";").empty());

    // One fitting pattern is enough, whichever place it has in the mask.
    EXPECT_TRUE(matchesMask("x.JCLIC", "*.zip;*.jclic"));
    EXPECT_TRUE(matchesMask("x.zip", "*.zip;*.jclic"));
    EXPECT_FALSE(matchesMask("x.txt", "*.zip;*.jclic"));
    // A mask without patterns fits no name; it does not mean "everything".
    EXPECT_FALSE(matchesMask("x.zip", ""));
    EXPECT_FALSE(matchesMask("x.zip", ";"));
}

struct FileNameCase {
    std::string path;
    std::string name;
};

TEST(ClickRuleTest, FileNameIsWhatFollowsTheLastFolderSeparator)
{
    // A path that ends in "/" has an empty name, and one without a separator is a name as a whole.
    // Dots play no part: "/x/my.projects/file" gives "file".
    const std::vector<FileNameCase> cases = {
        {"/base/jclic/a.zip", "a.zip"},
        {"/base/jclic/A.ZIP", "A.ZIP"},
        {"/base/jclic/a.tar.gz", "a.tar.gz"},
        {"/x/my.projects/file", "file"},
        {"/base/a.zip/", ""},
        {"/base/jclic/.zip", ".zip"},
        {".zip", ".zip"},
        {"noextension", "noextension"},
        {"", ""},
        {"/", ""},
        {"/base/jclic/a.", "a."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("path \"" + c.path + "\"");
        EXPECT_EQ(fileNameOf(c.path), c.name);
    }
}

// One selection and its effect: the current project before it and the one expected after it. Where
// both are equal and differ from the selection, the selection must be ignored.
struct ClickCase {
    std::string selected;
    std::string before;
    std::string after;
};

TEST(ClickRuleTest, OnlyProjectFilesBecomeTheCurrentProject)
{
    // Not empty, so that a rule which cleared the current project on a rejected selection would
    // fail.
    const std::string earlier = "/base/jclic/earlier.zip";
    // Only the file name is judged, but the whole path is stored. "/x/my.zip/file" is therefore
    // ignored although a folder on the way fits, and "/base/a.zip/" is ignored because its file
    // name is empty.
    const std::vector<ClickCase> cases = {
        {"/base/jclic/b.zip", "", "/base/jclic/b.zip"},
        {"/base/jclic/b.zip", earlier, "/base/jclic/b.zip"},
        {"/base/jclic/A.ZIP", "", "/base/jclic/A.ZIP"},
        {"/base/jclic/c.Zip", earlier, "/base/jclic/c.Zip"},
        {"/base/jclic/.zip", "", "/base/jclic/.zip"},
        {".zip", earlier, ".zip"},
        {"/x/my.projects/file", earlier, earlier},
        {"/x/my.zip/file", earlier, earlier},
        {"", earlier, earlier},
        {"", "", ""},
        {"/base/a.zip/", earlier, earlier},
        {"/base/jclic/a.zip.bak", earlier, earlier},
        {"/base/jclic/notes.txt", earlier, earlier},
        {"/base/jclic/a.zipx", earlier, earlier},
        {"/base/jclic/azip", earlier, earlier},
        {"/base/jclic/zip", earlier, earlier},
        {"/base/jclic/a.ZiP", earlier, "/base/jclic/a.ZiP"},
        {"/base/jclic/a.zip ", earlier, earlier},
        {"/base/jclic/a.zi", earlier, earlier},
        {"/base/jclic/a.z\xc4\xb1p", earlier, earlier}, // a dotless i is not an "i"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("selected \"" + c.selected + "\", before \"" + c.before + "\"");
        // applyClickRule changes its last argument in place, so each row works on a fresh copy.
        std::string current = c.before;
        applyClickRule(kProjectMask, c.selected, current);
        EXPECT_EQ(current, c.after);
    }
}

// Every pattern of the mask makes its files projects, and a name that fits none leaves
// the current project alone.
TEST(ClickRuleTest, EachPatternOfTheMaskMakesProjects)
{
    // Semicolons separate patterns in the mask alone. In a file name they are plain characters:
    // "e.zip;x" is one name that ends in neither ".zip" nor ".jclic".
    const std::string mask = "*.zip;*.jclic";
    const std::string earlier = "/base/jclic/earlier.zip";
    const std::vector<ClickCase> cases = {
        {"/base/jclic/a.zip", earlier, "/base/jclic/a.zip"},
        {"/base/jclic/b.jclic", earlier, "/base/jclic/b.jclic"},
        {"/base/jclic/C.JClic", "", "/base/jclic/C.JClic"},
        {"/base/jclic/d.jclic.zip", earlier, "/base/jclic/d.jclic.zip"},
        {"/base/jclic/e.zip;x", earlier, earlier},
        {"/base/jclic/e.zip;*.jclic", earlier, "/base/jclic/e.zip;*.jclic"}, // it ends in ".jclic"
        {"/base/jclic/f.jclicx", earlier, earlier},
        {"/base/jclic/g.jcl", earlier, earlier},
        {"/base/x.jclic/file", earlier, earlier},
        {"", earlier, earlier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("selected \"" + c.selected + "\", before \"" + c.before + "\"");
        std::string current = c.before;
        applyClickRule(mask, c.selected, current);
        EXPECT_EQ(current, c.after);
    }
}

struct BaseFolderCase {
    std::string executable;
    std::string baseFolder;
};

TEST(InstallFolderTest, BaseFolderIsEverythingUpToTheLastSlash)
{
    // The last slash is kept, so that a relative path can be appended directly:
    // "/opt/quintavo/quintavo" gives "/opt/quintavo/". Without a slash the result is empty.
    // Doubled slashes and bytes that are not UTF-8 come through unchanged.
    const std::vector<BaseFolderCase> cases = {
        {"/opt/quintavo/quintavo", "/opt/quintavo/"},
        {"/quintavo", "/"},
        {"/home/ana/Mis proyectos/quintavo", "/home/ana/Mis proyectos/"},
        {"/home/josé/Educación Infantil/quintavo", "/home/josé/Educación Infantil/"},
        {"/srv/my.projects/quintavo", "/srv/my.projects/"},
        {"/srv/two//slashes/quintavo", "/srv/two//slashes/"},
        {"/srv/raw\xff/quintavo", "/srv/raw\xff/"},
        {"quintavo", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("executable \"" + c.executable + "\"");
        EXPECT_EQ(deriveBaseFolder(c.executable), c.baseFolder);
    }
}

struct JoinCase {
    std::string folder;
    std::string name;
    std::string path;
};

TEST(InstallFolderTest, JoinPutsOneSeparatorBetween)
{
    // The separator that gets added depends on the platform, hence the constant; a "/" already in
    // the folder or the name stays as it is.
    const std::string separator(1, platform::kPathSeparator);
    // Nothing is added after a folder that already ends in "/", nor after an empty one: a
    // separator there would turn the relative "a.zip" into a path from the root.
    const std::vector<JoinCase> cases = {
        {"/base/jclic", "a.zip", "/base/jclic" + separator + "a.zip"},
        {"/base/", "jclic", "/base/jclic"},
        {"/", "a.zip", "/a.zip"},
        {"/base", "jar/jclic.jar", "/base" + separator + "jar/jclic.jar"},
        {"/mis proyectos", "-r \"x\".zip", "/mis proyectos" + separator + "-r \"x\".zip"},
        {"", "a.zip", "a.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("folder \"" + c.folder + "\", name \"" + c.name + "\"");
        EXPECT_EQ(joinPath(c.folder, c.name), c.path);
    }
}

// The noun stays plural even for 1, and large counts get no thousands separator.
TEST(ProjectCountTest, BannerUsesOneWordForEveryCount)
{
    EXPECT_EQ(bannerText(0), "0 PROYECTOS");
    EXPECT_EQ(bannerText(1), "1 PROYECTOS");
    EXPECT_EQ(bannerText(3), "3 PROYECTOS");
    EXPECT_EQ(bannerText(100000), "100000 PROYECTOS");
}

} // namespace
} // namespace quintavo
