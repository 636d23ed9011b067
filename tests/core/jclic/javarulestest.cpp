// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/javarules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quintavo::jclic;

namespace {

// Checks two rules about Java: the value a property gets from three strings of options, and the
// runtime folder found from the path of the java program. Both work on text passed in, so the
// tests set no environment variables. The three strings are given in rising rank, and a later
// setting replaces an earlier one, within a string as well as between them.
struct OptionsCase {
    const char* what;
    const char* tool;
    const char* jdk;
    const char* pickedUp;
    // std::nullopt means that no option sets the property; an empty string means that one sets it
    // to nothing. The two must stay apart.
    std::optional<std::string> home;
};

const OptionsCase kOptionsCases[] = {
    {"none set", "", "", "", std::nullopt},
    {"tool options", "-Duser.home=/tmp/h", "", "", "/tmp/h"},
    {"among others", "-Xmx64m -Duser.home=/srv/a -Dfile.encoding=UTF-8", "", "", "/srv/a"},
    {"the last in a variable wins", "-Duser.home=/a -Duser.home=/b", "", "", "/b"},
    {"JDK_JAVA_OPTIONS after JAVA_TOOL_OPTIONS", "-Duser.home=/a", "-Duser.home=/b", "", "/b"},
    {"_JAVA_OPTIONS last of all", "-Duser.home=/a", "-Duser.home=/b", "-Duser.home=/c", "/c"},
    {"double quotes keep a blank", "\"-Duser.home=/home/Ana María\"", "", "", "/home/Ana María"},
    {"quotes inside the option", "-Duser.home='/a b' -Xss1m", "", "", "/a b"},
    {"tabs and new lines split", "-Xmx1g\t-Duser.home=/t\n-Dx=y", "", "", "/t"},
    {"another property", "-Duser.homes=/x -Duser.name=ana", "", "", std::nullopt},
    {"an empty home is a setting", "-Duser.home=", "", "", ""},
};

TEST(JavaRulesTest, UserHomeFromTheEnvironmentOptions)
{
    for (const OptionsCase& c : kOptionsCases)
        EXPECT_EQ(javaPropertyOption("user.home", c.tool, c.jdk, c.pickedUp), c.home) << c.what;
}

bool slashOrBackslash(char c)
{
    // Knows the separators of both path styles, so the Unix and the Windows paths below can be
    // tested on every platform.
    return c == '/' || c == '\\' || c == ':';
}

TEST(JavaRulesTest, RuntimeFolderIsTwoStepsUpFromItsProgram)
{
    EXPECT_EQ(javaRuntimeFolder("/usr/lib/jvm/java-17-openjdk-amd64/bin/java", slashOrBackslash),
              "/usr/lib/jvm/java-17-openjdk-amd64");
    EXPECT_EQ(javaRuntimeFolder("C:\\Program Files\\Java\\jre1.8.0_401\\bin\\java.exe", slashOrBackslash),
              "C:\\Program Files\\Java\\jre1.8.0_401");
    // At least one folder must remain above the two steps: "/bin/java" leaves nothing, and the
    // answer is empty rather than "/".
    EXPECT_EQ(javaRuntimeFolder("/bin/java", slashOrBackslash), "");
    EXPECT_EQ(javaRuntimeFolder("java", slashOrBackslash), "");
    EXPECT_EQ(javaRuntimeFolder("", slashOrBackslash), "");
}

} // namespace
