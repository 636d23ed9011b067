// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/projectcommand.h"
#include "nativepath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintavo;
using test::withNativeArchive;

namespace {

// Checks the command that opens a project in JClic, which is described twice: as one line of text
// and as a list of separate arguments. Each row gives a base folder and a project, with the line
// and archive expected for them. A single test runs all rows and passes the expected line and
// archive through withNativeArchive first, so that the table can be written with "/" throughout.
struct CommandCase {
    const char* what;
    // Ends in "/" unless empty, because "jar/jclic.jar" and "jclic" are appended to it directly.
    std::string baseFolder;
    // May be empty: the line then ends in an empty pair of quotation marks.
    std::string project;
    std::string line;
    std::string archive; // the third argument
};

// Raw strings spare the escaping of quotation marks. Rows with a new line or bytes that are not
// UTF-8 use ordinary strings instead, since a raw string would keep "\n" and "\xff" as typed
// characters.
const CommandCase kCommandCases[] = {
    {"plain paths", "/opt/quintavo/", "/opt/quintavo/jclic/sumas.zip",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "/opt/quintavo/jclic/sumas.zip")", "/opt/quintavo/jar/jclic.jar"},
    {"blanks in both paths", "/home/ana/mis programas/", "/home/ana/mis programas/jclic/el agua.zip",
     R"(java -jar "/home/ana/mis programas/jar/jclic.jar" "/home/ana/mis programas/jclic/el agua.zip")",
     "/home/ana/mis programas/jar/jclic.jar"},
    {"no project chosen yet", "/opt/quintavo/", "", R"(java -jar "/opt/quintavo/jar/jclic.jar" "")",
     "/opt/quintavo/jar/jclic.jar"},
    {"quotation mark in the project", "/opt/quintavo/", R"(/opt/quintavo/jclic/a" "b.zip)",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "/opt/quintavo/jclic/a" "b.zip")", "/opt/quintavo/jar/jclic.jar"},
    {"command substitution", "/opt/$(touch x)/", "/opt/jclic/$(rm -rf ~).zip",
     R"(java -jar "/opt/$(touch x)/jar/jclic.jar" "/opt/jclic/$(rm -rf ~).zip")", "/opt/$(touch x)/jar/jclic.jar"},
    {"backquotes and semicolon", "/opt/`id`;/", "/opt/jclic/a;b`id`.zip",
     R"(java -jar "/opt/`id`;/jar/jclic.jar" "/opt/jclic/a;b`id`.zip")", "/opt/`id`;/jar/jclic.jar"},
    {"newline in the project", "/opt/quintavo/", "/opt/jclic/uno\ndos.zip",
     "java -jar \"/opt/quintavo/jar/jclic.jar\" \"/opt/jclic/uno\ndos.zip\"", "/opt/quintavo/jar/jclic.jar"},
    {"project that looks like an option", "/opt/quintavo/", "-version",
     R"(java -jar "/opt/quintavo/jar/jclic.jar" "-version")", "/opt/quintavo/jar/jclic.jar"},
    {"invalid UTF-8", "/opt/\xff\xfe/", "/opt/jclic/\xc3(.zip",
     "java -jar \"/opt/\xff\xfe/jar/jclic.jar\" \"/opt/jclic/\xc3(.zip\"", "/opt/\xff\xfe/jar/jclic.jar"},
    {"relative base folder", "", "sumas.zip", R"(java -jar "jar/jclic.jar" "sumas.zip")", "jar/jclic.jar"},
};

// The line joins the five pieces as they stand; the arguments keep each path whole, an
// empty project an empty last argument.
TEST(ProjectCommandTest, LineAndArgumentsOfEachCase)
{
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.what);
        const platform::ProgramCommand command = projectCommand(c.baseFolder, c.project);
        EXPECT_EQ(command.line, withNativeArchive(c.line));
        // The project is compared exactly as given, without withNativeArchive and without the
        // quotation marks the line has around it.
        EXPECT_EQ(command.arguments,
                  (std::vector<std::string>{"java", "-jar", withNativeArchive(c.archive), c.project}));
        // JClic works in the project folder; with no base folder that is relative, and
        // the platform starts nothing.
        EXPECT_EQ(command.workingFolder, c.baseFolder + "jclic");
    }
}

} // namespace
