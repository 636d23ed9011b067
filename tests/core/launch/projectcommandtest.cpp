// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/projectcommand.h"
#include "nativepath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintavo;
using test::native;
using test::withNativeArchive;

namespace {

struct CommandCase {
    const char* what;
    std::string baseFolder;
    std::string project;
    std::string line;
};

const CommandCase kCommandCases[] = {
    {"plain paths", "/opt/quintavo/", "/opt/quintavo/jclic/sumas.zip",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "/opt/quintavo/jclic/sumas.zip")"},
    {"blanks in both paths", "/home/ana/mis programas/", "/home/ana/mis programas/jclic/el agua.zip",
     R"(java -jar "/home/ana/mis programas/jar/jclic.jar" "/home/ana/mis programas/jclic/el agua.zip")"},
    {"no project chosen yet", "/opt/quintavo/", "",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "")"},
    {"quotation mark in the project", "/opt/quintavo/", R"(/opt/quintavo/jclic/a" "b.zip)",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "/opt/quintavo/jclic/a" "b.zip")"},
    {"command substitution", "/opt/$(touch x)/", "/opt/jclic/$(rm -rf ~).zip",
     R"(java -jar "/opt/$(touch x)/jar/jclic.jar" "/opt/jclic/$(rm -rf ~).zip")"},
    {"backquotes and semicolon", "/opt/`id`;/", "/opt/jclic/a;b`id`.zip",
     R"(java -jar "/opt/`id`;/jar/jclic.jar" "/opt/jclic/a;b`id`.zip")"},
    {"newline in the project", "/opt/quintavo/", "/opt/jclic/uno\ndos.zip",
     "java -jar \"/opt/quintavo/jar/jclic.jar\" \"/opt/jclic/uno\ndos.zip\""},
    {"project that looks like an option", "/opt/quintavo/", "-version",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "-version")"},
    {"invalid UTF-8", "/opt/\xff\xfe/", "/opt/jclic/\xc3(.zip",
     "java -jar \"/opt/\xff\xfe/jar/jclic.jar\" \"/opt/jclic/\xc3(.zip\""},
    {"relative base folder", "", "sumas.zip", R"(java -jar "jar/jclic.jar" "sumas.zip")"},
};

TEST(ProjectCommandTest, LineJoinsTheFivePiecesAsTheyStand)
{
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(projectCommandLine(c.baseFolder, c.project), withNativeArchive(c.line));
    }
}

// The four arguments a case's start is given, each path whole.
std::vector<std::string> expectedArguments(const CommandCase& c)
{
    return {"java", "-jar", c.baseFolder + native("jar/jclic.jar"), c.project};
}

TEST(ProjectCommandTest, ArgumentsKeepEachPathWhole)
{
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(projectArguments(c.baseFolder, c.project), expectedArguments(c));
    }
}

TEST(ProjectCommandTest, CommandCarriesBothForms)
{
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.what);
        const platform::ProgramCommand command = projectCommand(c.baseFolder, c.project);
        EXPECT_EQ(command.line, withNativeArchive(c.line));
        EXPECT_EQ(command.arguments, expectedArguments(c));
        // JClic works in the project folder; with no base folder that is relative, and
        // the platform starts nothing.
        EXPECT_EQ(command.workingFolder, c.baseFolder + "jclic");
    }
}

TEST(ProjectCommandTest, EmptyProjectStaysAnEmptyLastArgument)
{
    const std::vector<std::string> arguments = projectArguments("/opt/quintavo/", "");
    ASSERT_EQ(arguments.size(), 4u);
    EXPECT_TRUE(arguments.back().empty());
}

} // namespace
