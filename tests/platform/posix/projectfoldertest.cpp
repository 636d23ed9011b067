// SPDX-License-Identifier: GPL-3.0-or-later
#include "childprocess.h"
#include "core/catalogue/clickrule.h"
#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectfolder.h"
#include "tempfolder.h"

#include "platform/executable.h"
#include "posix/folderfailure.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace quintavo {
namespace {

using platform::currentFolder;
using test::TempFolder;

// The system's reasons sort into the kinds the messages are chosen by, each keeping its
// number; the messages of each kind are the core's.
TEST(FolderErrorOfTest, EachReasonHasItsKindAndKeepsItsNumber)
{
    const struct {
        int error;
        platform::FolderFailure failure;
    } cases[] = {
        {ENOENT, platform::FolderFailure::Missing},
        {ENOTDIR, platform::FolderFailure::NotAFolder},
        {EMFILE, platform::FolderFailure::TooManyOpenFiles},
        {ENFILE, platform::FolderFailure::TooManyOpenFiles},
        {EACCES, platform::FolderFailure::AccessDenied},
        {EPERM, platform::FolderFailure::AccessDenied},
        {EIO, platform::FolderFailure::Other},
        {ELOOP, platform::FolderFailure::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("errno " + std::to_string(c.error));
        const platform::FolderError error = platform::folderErrorOf(c.error);
        EXPECT_EQ(error.failure, c.failure);
        EXPECT_EQ(error.code, c.error);
    }
}

// Each test may move the working folder; it is put back afterwards.
class EnterProjectFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The starting folder is held by descriptor and not by name, so TearDown can return to it
        // whatever its path is or has become.
        m_start = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(m_start, 0);
    }
    void TearDown() override
    {
        // Runs before m_temp is destroyed, so the working folder is out of the temporary folder by
        // then.
        EXPECT_EQ(fchdir(m_start), 0);
        close(m_start);
    }

    // The message of the failure to enter `folder`, after checking that the working
    // folder stayed where it was; empty when there was no failure.
    static std::string failureEntering(const std::string& folder)
    {
        const std::string before = currentFolder();
        std::string message;
        // Only InOutError counts as a reported failure; another exception passes through to the
        // test. An entry that succeeds moves the working folder, so the comparison below then
        // fails.
        try {
            static_cast<void>(enterProjectFolder(folder));
        } catch (const InOutError& error) {
            message = error.what();
        }
        EXPECT_EQ(currentFolder(), before);
        return message;
    }

    TempFolder m_temp;

private:
    int m_start = -1;
};

struct FailureCase {
    std::string title;
    std::string folder; // under the temporary folder
    std::string message;
};

TEST_F(EnterProjectFolderTest, FailuresLeaveTheWorkingFolderAlone)
{
    m_temp.makeFolder("base");
    m_temp.makeFolder("withfile");
    m_temp.makeFile("withfile/jclic");
    m_temp.makeFile("plain");
    m_temp.makeFolder("looping");
    // The link holds the name jclic, relative to its own folder, so it leads back to itself.
    m_temp.makeLink("looping/jclic", "jclic");
    m_temp.makeLink("loop", "loop");
    const std::string loopError = "I/O error " + std::to_string(ELOOP);
    const std::string longError = "I/O error " + std::to_string(ENAMETOOLONG);
    // The system gives ENOENT for a missing folder and for a missing parent alike, yet the
    // messages differ: base/jclic, whose parent exists, is "File not found", and nobase/jclic is
    // "Invalid filename". A plain file divides the same way, by whether it is the last part or on
    // the way. The name of 256 characters is one over the usual limit.
    const std::vector<FailureCase> cases = {
        {"folder missing", "base/jclic", "File not found"},
        {"folder missing, trailing slash", "base/jclic/", "File not found"},
        {"parent missing", "nobase/jclic", "Invalid filename"},
        {"grandparent missing", "no/base/jclic", "Invalid filename"},
        {"plain file named jclic", "withfile/jclic", "File not found"},
        {"plain file on the way", "plain/jclic", "Invalid filename"},
        {"folder is a link to itself", "looping/jclic", loopError},
        {"way goes through a looping link", "loop/jclic", loopError},
        {"name too long", "base/" + std::string(256, 'x'), longError},
    };
    ASSERT_EQ(chdir("/"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(failureEntering(m_temp.at(c.folder)), c.message);
    }
}

TEST_F(EnterProjectFolderTest, RelativeFoldersFailTheSameWay)
{
    m_temp.makeFolder("base");
    ASSERT_EQ(chdir(m_temp.path().c_str()), 0);
    EXPECT_EQ(failureEntering("base/jclic"), "File not found");
    EXPECT_EQ(failureEntering("nobase/jclic"), "Invalid filename");
    // With no folder part, the parent is the working folder, which exists, so only the folder
    // itself is missing.
    EXPECT_EQ(failureEntering("jclic"), "File not found");
    EXPECT_EQ(failureEntering(""), "File not found");
}

TEST_F(EnterProjectFolderTest, SuccessEntersTheFolderForGood)
{
    // The last name has 255 characters, the most that common Linux file systems take, and so is
    // the counterpart of the 256 that must fail.
    const std::vector<std::string> bases = {"base", "mis proyectos", "-r \"x\" 'y'", "new\nline", "raw\xff\xfe",
                                            std::string(255, 'b')};
    for (const auto& base : bases) {
        SCOPED_TRACE("base \"" + base + "\"");
        m_temp.makeFolder(base);
        const std::string folder = m_temp.makeFolder(base + "/jclic");
        ASSERT_EQ(chdir("/"), 0);

        EXPECT_EQ(enterProjectFolder(folder), folder);
        EXPECT_EQ(currentFolder(), folder);
        // The folder is entered a second time from inside itself, and the trailing slash does not
        // appear in the result.
        EXPECT_EQ(enterProjectFolder(folder + "/"), folder);
    }
}

TEST_F(EnterProjectFolderTest, RelativeAndLinkedFoldersReportTheRealFolder)
{
    const std::string real = m_temp.makeFolder("real");
    m_temp.makeFolder("real/jclic");
    m_temp.makeLink("linked", "real");
    ASSERT_EQ(chdir(m_temp.path().c_str()), 0);

    EXPECT_EQ(enterProjectFolder("linked/jclic"), real + "/jclic");
    EXPECT_EQ(currentFolder(), real + "/jclic");
    // Relative names now count from real/jclic, so the test has to go back before the next one.
    ASSERT_EQ(chdir(m_temp.path().c_str()), 0);
    EXPECT_EQ(enterProjectFolder("real/jclic"), real + "/jclic");
}

TEST_F(EnterProjectFolderTest, WorkingFolderBeyondThePathLimitIsReportedWhole)
{
    const std::string step(255, 'd');
    ASSERT_EQ(chdir(m_temp.path().c_str()), 0);
    std::string expected = m_temp.path();
    // Built one step at a time by relative names, because a single path over 4096 bytes would be
    // refused. Twenty steps of a slash and 255 letters add 5120 bytes.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
        ASSERT_EQ(chdir(step.c_str()), 0);
        expected += "/" + step;
    }
    ASSERT_GT(expected.size(), 4096u);
    ASSERT_EQ(mkdir("jclic", 0755), 0);

    EXPECT_EQ(currentFolder(), expected);
    // The name given is short; only the folder reported back is beyond the limit, so a buffer of
    // 4096 bytes would not hold the result.
    EXPECT_EQ(enterProjectFolder("jclic"), expected + "/jclic");
}

TEST_F(EnterProjectFolderTest, RefusedAccessIsReported)
{
    // The child with dropped privileges must be able to pass through the temporary folder;
    // otherwise the refusal would come from there and not from the locked folders.
    ASSERT_EQ(chmod(m_temp.path().c_str(), 0755), 0);
    const std::string open = m_temp.makeFolder("open");
    const std::string lockedFolder = m_temp.makeFolder("open/jclic");
    const std::string lockedParent = m_temp.makeFolder("closed");
    m_temp.makeFolder("closed/jclic");
    // No access at all, the owner's included: a non-root run is refused as any user is.
    ASSERT_EQ(chmod(lockedFolder.c_str(), 0), 0);
    ASSERT_EQ(chmod(lockedParent.c_str(), 0), 0);

    const auto outcome = test::runInChild(
        [&] {
            bool passed = true;
            // The first folder is refused itself, the second lies in a parent that may not be
            // passed through. Each attempt starts from open, so that the check after it has a
            // known folder to compare with.
            for (const std::string& folder : {lockedFolder, lockedParent + "/jclic"}) {
                if (chdir(open.c_str()) != 0)
                    return false;
                try {
                    static_cast<void>(enterProjectFolder(folder));
                    // The child reports only passed or not, so the reason goes to the error
                    // output.
                    std::fprintf(stderr, "%s was entered\n", folder.c_str());
                    passed = false;
                } catch (const InOutError& error) {
                    if (std::string(error.what()) != "File access denied") {
                        std::fprintf(stderr, "%s: \"%s\"\n", folder.c_str(), error.what());
                        passed = false;
                    }
                }
                if (currentFolder() != open)
                    passed = false;
            }
            return passed;
        },
        test::Privileges::Dropped, lockedParent);
    if (outcome == test::ChildOutcome::Unavailable)
        GTEST_SKIP() << "file permissions are not enforced for this process";
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);
}

TEST_F(EnterProjectFolderTest, RunningOutOfDescriptorsIsReported)
{
    const std::string folder = m_temp.makeFolder("jclic");
    const auto outcome = test::runInChild([&] {
        // Set in a child process, because the limit holds for the whole process and a lowered hard
        // limit cannot be raised again without privilege.
        const rlimit limit {32, 32};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return false;
        std::vector<int> fillers;
        // Opens files until the system refuses, which must be with EMFILE; another reason would
        // mean that the descriptors are not what ran out.
        for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            fillers.push_back(descriptor);
        if (errno != EMFILE)
            return false;
        std::exception_ptr failure;
        // The exception is kept as a pointer and rethrown below, where its type is still checked;
        // one other than InOutError leaves the lambda.
        try {
            static_cast<void>(enterProjectFolder(folder));
        } catch (...) {
            failure = std::current_exception();
        }
        // The error is looked at only once descriptors are free again, since checking
        // tools may need one to inspect it.
        for (const int descriptor : fillers)
            close(descriptor);
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const InOutError& error) {
            return std::string(error.what()) == "Too many open files";
        }
        return false;
    });
    EXPECT_EQ(outcome, test::ChildOutcome::Passed);
}

TEST(InstallFolderTest, ExecutablePathIsThisProgram)
{
    const std::string path = platform::executablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // Compares the files and not the names, so a path with links would also match.
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
    EXPECT_EQ(deriveBaseFolder(path), std::filesystem::path(path).parent_path().string() + "/");
}

// Only "/" ends a folder part here: a colon or a backslash is an ordinary character in a
// Linux name.
TEST(PathSyntaxTest, OnlyTheSlashSeparatesFolders)
{
    EXPECT_EQ(fileNameOf("/base/jclic/a.zip:"), "a.zip:");
    EXPECT_EQ(fileNameOf("/base/x.y\\name"), "x.y\\name");
    EXPECT_EQ(fileNameOf("/base/c:a\\b.zip"), "c:a\\b.zip");
    EXPECT_EQ(deriveBaseFolder("/opt/a\\b:c/quintavo"), "/opt/a\\b:c/");
    EXPECT_EQ(deriveBaseFolder("C:\\quintavo.exe"), "");
    // The backslash at the end is part of the name, so joining still adds the slash.
    EXPECT_EQ(joinPath("/opt/a\\", "b"), "/opt/a\\/b");
}

} // namespace
} // namespace quintavo
