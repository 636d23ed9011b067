// SPDX-License-Identifier: GPL-3.0-or-later
// Java's preference store on a real file system, in a temporary user home named to Java
// the way a school would (-Duser.home= in JAVA_TOOL_OPTIONS): what the launcher answers
// is read back by Java itself.
#include "core/jclic/firstrun.h"
#include "platform/javaprefs.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace quintavo;
using test::TempFolder;

namespace {

// Returns the exact bytes. A file that cannot be opened gives an empty string, so a missing node
// shows up as a failed comparison.
std::string readText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the next line, or another process, finds the text in place. The folder must already exist.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Follows links, and answers false both for a path that is not there and for one that is no
// folder.
bool isFolder(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

class JavaPrefsTest : public testing::Test {
protected:
    void SetUp() override
    {
        home = root.makeFolder("home");
        projects = root.makeFolder("jclic");
        // Points the launcher's code and any Java started from the test at the temporary home, so
        // the preferences of the user running the tests stay out of it.
        setenv("JAVA_TOOL_OPTIONS", ("-Duser.home=" + home).c_str(), 1);
        // Java takes options from these two variables as well, and one of them could name another
        // home.
        unsetenv("JDK_JAVA_OPTIONS");
        unsetenv("_JAVA_OPTIONS");
        // Fixes the language the launcher is to answer with: the tests expect "ca" wherever none
        // was stored.
        setenv("LC_ALL", "ca_ES.UTF-8", 1);
    }
    void TearDown() override { unsetenv("JAVA_TOOL_OPTIONS"); }

    std::string userRoot() const { return home + "/.java/.userPrefs"; }
    std::string nodeFile() const { return userRoot() + "/edu/xtec/prefs.xml"; }

    // `entries` goes into the file as it is, so callers write their own XML escapes, such as &amp;
    // for an ampersand. A node already there is replaced whole.
    void storeAsJavaWould(const std::string& entries)
    {
        ASSERT_EQ(system(("mkdir -p '" + userRoot() + "/edu/xtec' && chmod 700 '" + userRoot() + "'").c_str()), 0);
        writeText(nodeFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                              "<!DOCTYPE map SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
                              "<map MAP_XML_VERSION=\"1.0\">\n" + entries + "</map>\n");
    }

    // What Java reads from the node; skipped where no Java compiler runs the reader.
    std::string readByJava() const
    {
        // Java announces the options it picks up from JAVA_TOOL_OPTIONS on its error output, which
        // is dropped here so that only the reader's lines are compared.
        const std::string command = "cd '" + root.path() + "' && java -Duser.home='" + home + "' '"
            + QUINTAVO_PREFS_READER + "' 2>/dev/null";
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe))
                output.append(buffer, got);
            // A failing reader gives a text that no expectation equals, so it cannot pass for an
            // empty node.
            if (pclose(pipe) != 0)
                return "<java failed>";
        }
        return output;
    }

    // The shell also returns a non-zero status when it finds no java at all, so one test covers a
    // missing and a broken one.
    static bool javaRuns() { return system("java -version >/dev/null 2>&1") == 0; }

    TempFolder root;
    std::string home;
    std::string projects;
};

TEST_F(JavaPrefsTest, AFreshHomeGetsBothAnswersJavaReads)
{
    jclic::answerFirstRunQuestions(projects);

    EXPECT_TRUE(isFolder(home + "/JClic"));
    struct stat status {};
    ASSERT_EQ(stat(userRoot().c_str(), &status), 0);
    // The mask removes the file type from st_mode and keeps the permission and special bits: the
    // folder must be open to its owner and nobody else.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(readText(nodeFile()), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                                    "<!DOCTYPE map SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
                                    "<map MAP_XML_VERSION=\"1.0\">\n"
                                    "  <entry key=\"JClic\" value=\"" + home + "/JClic\"/>\n"
                                    "  <entry key=\"language\" value=\"ca\"/>\n"
                                    "</map>\n");
    EXPECT_FALSE(isFolder(home + "/.java/.userPrefs/edu/xtec/prefs.tmp"));
    // The skip stands after the checks on the file itself, so those count even on a machine
    // without Java.
    if (!javaRuns())
        GTEST_SKIP() << "no java to read the answers back";
    EXPECT_EQ(readByJava(), "JClic=" + home + "/JClic\nlanguage=ca\n");
}

TEST_F(JavaPrefsTest, StoredAnswersAndOtherKeysAreKept)
{
    storeAsJavaWould("  <entry key=\"language\" value=\"eu\"/>\n"
                     "  <entry key=\"zz\" value=\"a&amp;b&lt;c&gt;&quot;d'\xc3\xa9\"/>\n");
    jclic::answerFirstRunQuestions(projects);

    EXPECT_TRUE(isFolder(home + "/JClic"));
    if (!javaRuns())
        GTEST_SKIP() << "no java to read the answers back";
    EXPECT_EQ(readByJava(), "JClic=" + home + "/JClic\nlanguage=eu\nzz=a&b<c>\"d'\\u00e9\n");
}

TEST_F(JavaPrefsTest, AnAnswerStoredMeanwhileIsKept)
{
    // JClic may have stored its own answer since the launcher read the node.
    storeAsJavaWould("  <entry key=\"language\" value=\"eu\"/>\n");
    // The stored "eu" wins over the "ca" passed in, JClic is added, and the call still reports
    // success.
    EXPECT_TRUE(platform::addUserPreferences("edu/xtec", {{"language", "ca"}, {"JClic", "/srv/j"}}));
    EXPECT_EQ(platform::readUserPreferences("edu/xtec"),
              (std::map<std::string, std::string>{{"JClic", "/srv/j"}, {"language", "eu"}}));
}

TEST_F(JavaPrefsTest, AStoredFolderThatIsGoneIsMadeAgain)
{
    // Neither "datos" nor the folder inside it exists, so both levels have to be made, with blanks
    // in the name.
    const std::string elsewhere = root.path() + "/datos/JClic de Ana";
    storeAsJavaWould("  <entry key=\"JClic\" value=\"" + elsewhere + "\"/>\n  <entry key=\"language\" value=\"es\"/>\n");
    const std::string before = readText(nodeFile());
    jclic::answerFirstRunQuestions(projects);

    EXPECT_TRUE(isFolder(elsewhere));
    EXPECT_FALSE(isFolder(home + "/JClic"));
    // Both answers were stored already, so the node must stay the same byte for byte.
    EXPECT_EQ(readText(nodeFile()), before);
}

TEST_F(JavaPrefsTest, ASchoolFileIsLeftForJClicToRead)
{
    // Two places by two names make four rounds. Each file is removed at the end of its round, so
    // that the next one stands alone.
    for (const std::string& place : {projects, home}) {
        for (const char* name : {".edu.xtec.properties", "edu.xtec.properties"}) {
            const std::string file = place + "/" + name;
            writeText(file, "language=gl\n");
            jclic::answerFirstRunQuestions(projects);
            EXPECT_FALSE(isFolder(userRoot() + "/edu")) << file;
            EXPECT_FALSE(isFolder(home + "/JClic")) << file;
            unlink(file.c_str());
        }
    }
    // The Java runtime's lib folder, the runtime found from the real path of the java
    // the launcher would start (a link on PATH, as Debian's alternatives make it).
    const std::string runtime = root.makeFolder("jre");
    root.makeFolder("jre/bin");
    root.makeFolder("jre/lib");
    writeText(runtime + "/bin/java", "#!/bin/sh\n");
    // A search along PATH accepts only a file that may be executed.
    ASSERT_EQ(chmod((runtime + "/bin/java").c_str(), 0755), 0);
    const std::string bin = root.makeFolder("bin");
    // The link resolves to jre/bin/java, and from there the runtime is jre and its lib folder
    // jre/lib. Taken from the link itself, the folder would be a "lib" beside "bin", which is not
    // there.
    root.makeLink("bin/java", runtime + "/bin/java");
    const std::string path = getenv("PATH");
    // The folder goes in front so that this java is found before an installed one.
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    writeText(runtime + "/lib/edu.xtec.properties", "language=gl\n");
    jclic::answerFirstRunQuestions(projects);
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(isFolder(userRoot() + "/edu")) << "a school file in the runtime's lib folder";
    // With the old PATH back, the link is no longer found and the file in jre/lib stops counting:
    // the same call now writes the answers.
    jclic::answerFirstRunQuestions(projects);
    EXPECT_TRUE(isFolder(userRoot() + "/edu")) << "a runtime that is not the one started";
    // Takes away what the last call made, so that the JClic folder checked below can only come
    // from the call below.
    ASSERT_EQ(system(("rm -rf '" + userRoot() + "' '" + home + "/JClic'").c_str()), 0);

    // Once the node holds a key JClic reads no such file: the missing answers come.
    writeText(projects + "/.edu.xtec.properties", "language=gl\n");
    storeAsJavaWould("  <entry key=\"other\" value=\"1\"/>\n");
    jclic::answerFirstRunQuestions(projects);
    EXPECT_TRUE(isFolder(home + "/JClic"));
    // "ca" comes from the locale; the "gl" of the school file no longer holds the answer back.
    EXPECT_NE(readText(nodeFile()).find("key=\"language\" value=\"ca\""), std::string::npos);
}

TEST_F(JavaPrefsTest, WhatJavaCannotReadIsLeftAlone)
{
    // An entry without a value, text that is no XML, an entry left open, and a wrong root element.
    // Each must survive the call unchanged.
    for (const std::string text : {"<map MAP_XML_VERSION=\"1.0\"><entry key=\"a\"/></map>", "not xml",
                                   "<map><entry key=\"a\" value=\"1\"></map>", "<other/>"}) {
        ASSERT_EQ(system(("mkdir -p '" + userRoot() + "/edu/xtec'").c_str()), 0);
        writeText(nodeFile(), text);
        jclic::answerFirstRunQuestions(projects);
        EXPECT_EQ(readText(nodeFile()), text);
    }
}

TEST_F(JavaPrefsTest, NothingIsWrittenWhileJavaHoldsItsLock)
{
    // The folder must exist before the other process can create the lock file in it.
    ASSERT_EQ(system(("mkdir -p '" + userRoot() + "' && chmod 700 '" + userRoot() + "'").c_str()), 0);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string lockFile = userRoot() + "/.user.lock." + user->pw_name;
    // Java's lock is a POSIX record lock, which belongs to a process: another one holds it,
    // as a Java program writing its preferences would.
    int ready[2];
    // `ready` tells the test that the lock is held, and `release` keeps the holder alive until the
    // refusal has been checked. Without them the two processes would race.
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // F_SETLK does not wait: if the lock cannot be had, '0' goes back and the test stops at
        // the check of `held`.
        const char held = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
        char go = 0;
        if (write(ready[1], &held, 1) != 1 || read(release[0], &go, 1) != 1)
            _exit(1);
        // Ending the process releases the lock. _exit() also keeps the child from running the exit
        // handlers and flushing the buffers it copied from the test program.
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried for the lock, so the next call cannot come too early.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');

    EXPECT_FALSE(platform::addUserPreferences("edu/xtec", {{"language", "ca"}}));
    EXPECT_FALSE(isFolder(userRoot() + "/edu/xtec") && access(nodeFile().c_str(), F_OK) == 0);

    const char go = 'x';
    ASSERT_EQ(write(release[1], &go, 1), 1);
    // Once the child has been waited for, its lock is certainly gone, and the second attempt
    // cannot meet it.
    waitpid(holder, nullptr, 0);
    for (const int end : {ready[0], ready[1], release[0], release[1]})
        close(end);
    // The same call now succeeds, which shows that the lock was the reason for the refusal.
    EXPECT_TRUE(platform::addUserPreferences("edu/xtec", {{"language", "ca"}}));
    EXPECT_NE(readText(nodeFile()).find("key=\"language\" value=\"ca\""), std::string::npos);
}

TEST_F(JavaPrefsTest, AHomeThatCannotBeWrittenCostsNothing)
{
    // A home that is not there: nothing is made, not even the home.
    setenv("JAVA_TOOL_OPTIONS", ("-Duser.home=" + root.path() + "/gone").c_str(), 1);
    jclic::answerFirstRunQuestions(projects);
    EXPECT_FALSE(isFolder(root.path() + "/gone"));

    // A read-only home, where the system enforces it (not for root).
    setenv("JAVA_TOOL_OPTIONS", ("-Duser.home=" + home).c_str(), 1);
    ASSERT_EQ(chmod(home.c_str(), 0555), 0);
    const std::string probe = home + "/probe";
    // Tries a real write instead of looking at the user id, which covers root and anyone else the
    // mode does not stop. The mode is put back before the skip, since GTEST_SKIP leaves the test.
    if (mkdir(probe.c_str(), 0700) == 0) {
        rmdir(probe.c_str());
        chmod(home.c_str(), 0755);
        GTEST_SKIP() << "this user writes even a read-only folder";
    }
    jclic::answerFirstRunQuestions(projects);
    EXPECT_FALSE(isFolder(home + "/.java"));
    EXPECT_FALSE(isFolder(home + "/JClic"));
    chmod(home.c_str(), 0755);
}

} // namespace
