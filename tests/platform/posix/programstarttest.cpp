// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/installertable.h"
#include "core/launch/projectcommand.h"
#include "jclicstart.h"

#include "platform/programend.h"
#include "platform/programstart.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace quintavo;
namespace fs = std::filesystem;

namespace {

using platform::StartedProgram;

// Starts a program from its argument vector alone, the form POSIX runs.
std::optional<StartedProgram> startProgram(const std::vector<std::string>& arguments)
{
    // The third member is the folder to start in. Left empty, it lets the program start in the
    // launcher's own working folder.
    return platform::startProgram({arguments, {}, {}});
}

// Bounds each wait for a child. It is well below the 60 seconds of the sleep children, so one that
// SIGTERM fails to end makes waitForEnd give false instead of ending by itself in time.
constexpr auto kPatience = std::chrono::seconds(10);

// A file that cannot be opened gives an empty string, not an error; processState and SleeperGuard
// count on that for a process that has gone.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text, fs::perms perms)
{
    // The stream is a temporary, so the file is closed by the end of this line. Linux refuses to
    // run a file that is still open for writing (ETXTBSY), which would make a script fail for the
    // wrong reason.
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, perms);
}

// A NUL ends each argument, as the probe writes them, so empty arguments survive: "a\0\0b\0" gives
// "a", "" and "b". Text after the last NUL would be dropped, and an empty text gives no parts.
std::vector<std::string> splitAtNul(const std::string& text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    return parts;
}

// Waits, within bounds, for the child to end, by its end descriptor where there is one.
bool waitForEnd(StartedProgram& child)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!child.collectIfEnded()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // The descriptor turns readable when the child ends, so poll wakes at once; its limit of
        // 100 ms only brings the loop back to collectIfEnded and the deadline.
        if (platform::endDescriptor(child) >= 0) {
            pollfd end{platform::endDescriptor(child), POLLIN, 0};
            poll(&end, 1, 100);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return true;
}

// The process state letter from /proc/<pid>/stat, or '\0' when there is no such process.
char processState(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The program name stands in parentheses and may itself hold blanks or a ")", so the last one
    // is sought: in "42 (a) b) S 1" the state is the S two places after it. With no file, rfind
    // finds nothing and the answer is '\0'.
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '\0' : stat[close + 2];
}

// The C library keeps the signals below SIGRTMIN for itself, and its spawn hands them
// to the new program as ignored; nothing outside the library can use them.
std::uint64_t libraryReservedSignals()
{
    std::uint64_t bits = 0;
    // Signal n is bit n - 1, as in the masks of /proc/self/status. Where SIGRTMIN is 34, signals
    // 32 and 33 set bits 31 and 32, which gives 0x180000000.
    for (int signal = 32; signal < SIGRTMIN; ++signal)
        bits |= std::uint64_t{1} << (signal - 1);
    return bits;
}

// Meant for a child of this process: waitpid then removes the zombie as well, so a SleeperGuard on
// the same number finds no sleep to kill afterwards.
void killAndForget(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Ends a `sleep` a test started once the test is over, however it ends: an assertion
// that fails first leaves nothing running. A process gone by then, or whose number has
// passed to another program, is left alone.
class SleeperGuard {
public:
    explicit SleeperGuard(pid_t pid)
        : m_pid(pid)
    {
    }
    ~SleeperGuard()
    {
        // -1 stands for a program that never started. Passing 0 or a negative number to kill would
        // signal a whole process group, or with -1 every process this one may signal.
        if (m_pid <= 0)
            return;
        const std::string command = readFile("/proc/" + std::to_string(m_pid) + "/cmdline");
        // The arguments in cmdline end in NULs, and the length of 6 keeps the one after "sleep" in
        // the comparison, so a program called "sleepy" does not match. A zombie has an empty
        // cmdline and is not killed, only collected below.
        const bool sleeping = command.starts_with(std::string("sleep\0", 6));
        if (sleeping)
            kill(m_pid, SIGKILL);
        // Waiting without WNOHANG is reserved for a process that was just sent SIGKILL and so must
        // end soon; with another one the destructor could hang.
        waitpid(m_pid, nullptr, sleeping ? 0 : WNOHANG);
    }
    SleeperGuard(const SleeperGuard&) = delete;
    SleeperGuard& operator=(const SleeperGuard&) = delete;

private:
    pid_t m_pid;
};

// Sets a variable until the end of the scope, then puts the old value back, or removes the
// variable if it was not set before. Programs started meanwhile inherit it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The old folder is read before the change and restored at the end of the test body, which comes
// before TearDown removes the folder the tests move into.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const fs::path& folder)
        : m_old(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~ScopedWorkingFolder() { fs::current_path(m_old); }

private:
    fs::path m_old;
};

// The launcher's process may ignore and block signals of its own; none of that may
// reach a started program.
class ScopedSignalState {
public:
    ScopedSignalState()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        // Ignored signals and the signal mask pass through exec, unlike handlers, which exec
        // resets. These are the settings that a started program would get unless the start undoes
        // them.
        sigaction(SIGPIPE, &ignore, &m_oldPipe);
        sigaction(SIGINT, &ignore, &m_oldInt);
        sigset_t block;
        sigemptyset(&block);
        sigaddset(&block, SIGUSR1);
        sigprocmask(SIG_BLOCK, &block, &m_oldMask);
    }
    ~ScopedSignalState()
    {
        sigprocmask(SIG_SETMASK, &m_oldMask, nullptr);
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGPIPE, &m_oldPipe, nullptr);
    }

private:
    struct sigaction m_oldPipe {};
    struct sigaction m_oldInt {};
    sigset_t m_oldMask{};
};

// Catches anything written to the error output while it lives.
class ScopedErrorCapture {
public:
    // Works on descriptor 2 rather than on the stderr stream, so it also catches what a child of
    // this process writes before or after exec. The duplicate that dup2 makes has no close-on-exec
    // flag, whatever the file was opened with.
    explicit ScopedErrorCapture(const fs::path& file)
        : m_file(file)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(capture, STDERR_FILENO);
        close(capture);
    }
    ~ScopedErrorCapture() { restore(); }

    std::string text()
    {
        // The capture ends before the file is read, so buffered text is flushed into it and later
        // messages go to the real output. The destructor then finds m_saved at -1 and has nothing
        // to do.
        restore();
        return readFile(m_file);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    fs::path m_file;
    int m_saved = -1;
};

struct ProbeReport {
    std::vector<std::string> arguments;
    std::set<int> descriptors;
    std::map<std::string, std::uint64_t> signals; // SigBlk and SigIgn, one bit per signal
    std::string workingFolder;
    pid_t pid = -1;
    pid_t session = -1;
};

class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quintavo-launch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_report = m_folder / "report";
        fs::create_directory(m_report);
        // The variable must be set before a program starts: the probe finds its report folder
        // through the inherited environment and exits with 2 without it.
        m_reportVariable.emplace("QUINTAVO_PROBE_REPORT", m_report.string());
    }

    void TearDown() override
    {
        m_reportVariable.reset();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // Starts a program that writes a report, and reads the report once it has ended.
    std::optional<ProbeReport> runProbe(const std::vector<std::string>& arguments)
    {
        return runProbe(platform::ProgramCommand{arguments, {}, {}});
    }
    std::optional<ProbeReport> runProbe(const platform::ProgramCommand& command)
    {
        // Tests that run the probe in a loop share one report folder. A "done" left by the run
        // before would let a probe that wrote nothing pass for complete.
        fs::remove(m_report / "done");
        std::optional<StartedProgram> child = platform::startProgram(command);
        if (!child) {
            ADD_FAILURE() << "the probe did not start";
            return std::nullopt;
        }
        // Ending is not enough: a program that is not the probe, or a probe that stopped early,
        // also ends, and only the "done" file written last shows that the others are complete.
        if (!waitForEnd(*child) || !fs::exists(m_report / "done")) {
            ADD_FAILURE() << "the probe did not finish its report";
            return std::nullopt;
        }
        ProbeReport report;
        report.arguments = splitAtNul(readFile(m_report / "args"));
        std::istringstream descriptors(readFile(m_report / "fds"));
        for (int descriptor; descriptors >> descriptor;)
            report.descriptors.insert(descriptor);
        std::istringstream signals(readFile(m_report / "signals"));
        // A line such as "SigBlk:\t0000000000001000" splits at the colon, the extraction skips the
        // tab, and the hexadecimal digits give 0x1000, signal 13. Without ignore() the newline
        // would become part of the next name.
        for (std::string name, bits; std::getline(signals, name, ':') && signals >> bits;) {
            report.signals[name] = std::stoull(bits, nullptr, 16);
            signals.ignore();
        }
        report.workingFolder = readFile(m_report / "cwd");
        std::istringstream(readFile(m_report / "ids")) >> report.pid >> report.session;
        EXPECT_EQ(report.pid, child->processId());
        return report;
    }

    // The links give the probe the names that the tests look up. Creating a link that exists
    // throws, so a test asks for each name once.
    fs::path binFolderWith(const std::vector<std::string>& names)
    {
        const fs::path bin = m_folder / "bin";
        fs::create_directories(bin);
        for (const std::string& name : names)
            fs::create_symlink(QUINTAVO_PROBE, bin / name);
        return bin;
    }

    fs::path m_folder;
    fs::path m_report;
    std::optional<ScopedEnvironment> m_reportVariable;
};

TEST_F(ProgramStartTest, ArgumentsArriveByteForByte)
{
    const std::vector<std::string> arguments{
        QUINTAVO_PROBE, "two words", "", "\"quoted\"", "'single'", "$(touch pwned)", "`touch pwned`",
        "a;b|c&d", "line one\nline two", "-jar", "--", "\xff\xfe\xc3(", "*", "$HOME", "",
    };
    const auto report = runProbe(arguments);
    ASSERT_TRUE(report);
    // The first element is the program name, which the probe leaves out of its report.
    EXPECT_EQ(report->arguments, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(m_folder / "pwned"));
}

TEST_F(ProgramStartTest, JClicGetsEachPathAsOneArgument)
{
    struct Case {
        const char* what;
        std::string baseFolder;
        std::string project;
    };
    const Case cases[] = {
        {"blanks", "/home/ana/mis programas/", "/home/ana/mis programas/jclic/el agua.zip"},
        {"no project chosen yet", "/opt/quintavo/", ""},
        {"shell syntax", "/opt/\"$(id)\" `id`;/", "/opt/jclic/a\" \"b;rm -rf ~.zip"},
        {"newline and invalid UTF-8", "/opt/uno\ndos/", "/opt/\xff\xfe/-x.zip"},
    };
    const fs::path bin = binFolderWith({"java"});
    // The folder with the probe comes first, so its java link is found before an installed Java.
    const ScopedEnvironment path("PATH", bin.string() + ":" + std::getenv("PATH"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto report = runProbe(projectArguments(c.baseFolder, c.project));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->arguments, test::jclicArguments(c.baseFolder, c.project));
    }
}

TEST_F(ProgramStartTest, BareNamesAreSearchedOnThePath)
{
    const fs::path bin = binFolderWith({"probe", "-dashed", "con blanco"});
    // The first entry does not exist, so the search has to carry on past a folder that fails.
    const ScopedEnvironment path("PATH", "/nonexistent:" + bin.string() + ":" + std::getenv("PATH"));
    for (const char* name : {"probe", "-dashed", "con blanco"}) {
        SCOPED_TRACE(name);
        const auto report = runProbe({name, "x"});
        ASSERT_TRUE(report);
        EXPECT_EQ(report->arguments, std::vector<std::string>{"x"});
    }
}

// An empty PATH entry, "." and any relative entry name the working folder or a folder
// below it: that is the project folder, where whoever adds projects may plant a "java".
// The planted one never runs; the one in PATH's absolute folders does, or nothing at all.
TEST_F(ProgramStartTest, BareNameIsNeverTakenFromTheWorkingFolder)
{
    const fs::path planted = m_folder / "planted ran";
    const fs::path projects = m_folder / "jclic";
    for (const fs::path& folder : {projects, projects / "sub"}) {
        fs::create_directories(folder);
        writeFile(folder / "java", "#!/bin/sh\ntouch '" + planted.string() + "'\n", fs::perms::owner_all);
    }
    const std::string bin = binFolderWith({"java"}).string();
    const std::string empty = (m_folder / "empty").string();
    fs::create_directory(empty);
    // From here "", "." and "sub" all lead to a planted java.
    const ScopedWorkingFolder here(projects);

    struct Case {
        const char* what;
        std::string path;
        bool starts;
    };
    // In "sub:" + bin, for example, the first match would be the planted sub/java; the relative
    // entry must be skipped for the link in bin to run. The last case leaves only an empty
    // absolute folder, so the start must fail.
    const Case cases[] = {
        {"leading empty entry", ":" + bin + ":/usr/bin:/bin", true},
        {"empty entry inside", empty + "::" + bin, true},
        {"dot first", ".:" + bin + ":/usr/bin:/bin", true},
        {"relative entry first", "sub:" + bin, true},
        {"java nowhere else", ".:sub::" + empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnvironment path("PATH", c.path);
        if (c.starts) {
            const auto report = runProbe({"java", "-jar", "x.jar"});
            ASSERT_TRUE(report);
            EXPECT_EQ(report->arguments, (std::vector<std::string>{"-jar", "x.jar"}));
        } else {
            ScopedErrorCapture errors(m_folder / "stderr.txt");
            EXPECT_FALSE(startProgram({"java", "-jar", "x.jar"}));
            EXPECT_EQ(errors.text(), "");
        }
        EXPECT_FALSE(fs::exists(planted)) << "the java in the working folder ran";
    }
}

TEST_F(ProgramStartTest, NameWithSlashIsAPathFromTheWorkingFolder)
{
    binFolderWith({"probe"});
    // PATH holds the parent of bin, so a search that accepted names with a slash would find
    // bin/probe from elsewhere too, and the second start below would succeed.
    const ScopedEnvironment path("PATH", m_folder.string() + ":" + std::getenv("PATH"));
    {
        const ScopedWorkingFolder here(m_folder);
        EXPECT_TRUE(runProbe({"bin/probe"}));
    }
    const ScopedWorkingFolder elsewhere(m_report);
    EXPECT_FALSE(startProgram({"bin/probe"})) << "a name with a slash is not searched on PATH";
}

TEST_F(ProgramStartTest, ChildInheritsOnlyTheStandardDescriptors)
{
    // The test may itself run with one of the three closed, so the child is compared with those
    // open here.
    std::set<int> standard;
    for (int descriptor : {0, 1, 2}) {
        if (fcntl(descriptor, F_GETFD) != -1)
            standard.insert(descriptor);
    }
    // Descriptors left open across exec, as a careless library would leave them.
    const int file = open(QUINTAVO_PROBE, O_RDONLY);
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    // F_DUPFD takes the lowest free number from 100 up and leaves close-on-exec off, so closing
    // only the low descriptors would not be enough.
    const int high = fcntl(file, F_DUPFD, 100);
    ASSERT_GE(file, 0);
    ASSERT_GE(high, 100);

    const auto report = runProbe({QUINTAVO_PROBE});
    for (int descriptor : {file, pipeEnds[0], pipeEnds[1], high})
        close(descriptor);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->descriptors, standard);
}

TEST_F(ProgramStartTest, ChildHasItsOwnSessionAndCleanSignals)
{
    const ScopedSignalState launcherSignals;
    const auto report = runProbe({QUINTAVO_PROBE});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->session, report->pid) << "the child leads a session of its own";
    EXPECT_NE(report->session, getsid(0));
    ASSERT_EQ(report->signals.size(), 2u);
    EXPECT_EQ(report->signals.at("SigBlk"), 0u);
    // SIGPIPE, signal 13, would leave bit 12 here, 0x1000; SIGINT, signal 2, would leave 0x2.
    EXPECT_EQ(report->signals.at("SigIgn") & ~libraryReservedSignals(), 0u);
}

TEST_F(ProgramStartTest, ChildStartsInTheLaunchersWorkingFolder)
{
    const fs::path folder = m_folder / "carpeta de \"trabajo\" $(id)";
    fs::create_directory(folder);
    const ScopedWorkingFolder here(folder);
    const auto report = runProbe({QUINTAVO_PROBE});
    ASSERT_TRUE(report);
    // getcwd gives a path free of links, while the temporary folder may be reached through one.
    EXPECT_EQ(report->workingFolder, fs::canonical(folder).string());
}

// An installer starts in its own folder, JClic in the project folder, wherever the
// launcher is.
TEST_F(ProgramStartTest, ChildStartsInTheFolderItsCommandNames)
{
    const fs::path base = m_folder / "carpeta de \"trabajo\" $(id)";
    for (const char* folder : {"install", "jclic", "otra"})
        fs::create_directories(base / folder);
    fs::create_symlink(QUINTAVO_PROBE, base / "install" / "jclicauthor");
    // A folder that neither command should use, so a child that merely inherited it would be
    // noticed.
    const ScopedWorkingFolder here(base / "otra");

    const auto installer = runProbe(installerCommand((base / "install" / "jclicauthor").string()));
    ASSERT_TRUE(installer);
    EXPECT_EQ(installer->workingFolder, fs::canonical(base / "install").string());

    const ScopedEnvironment path("PATH", binFolderWith({"java"}).string());
    const auto jclic = runProbe(projectCommand(base.string() + "/", (base / "jclic" / "a.zip").string()));
    ASSERT_TRUE(jclic);
    EXPECT_EQ(jclic->workingFolder, fs::canonical(base / "jclic").string());
}

// With no absolute base folder (no /proc to read the launcher's own path from), JClic's
// archive and the installers would be looked for from the working folder, among the
// projects: nothing starts, and neither does a command whose folder is missing.
TEST_F(ProgramStartTest, NothingStartsFromARelativeOrMissingFolder)
{
    // The folders exist below the working folder, so the relative paths would resolve; only a
    // refusal makes these cases pass.
    for (const char* folder : {"install", "jclic", "jar"})
        fs::create_directories(m_folder / folder);
    fs::create_symlink(QUINTAVO_PROBE, m_folder / "install" / "jclicauthor");
    const ScopedWorkingFolder here(m_folder);
    const ScopedEnvironment path("PATH", binFolderWith({"java"}).string());

    struct Case {
        const char* what;
        platform::ProgramCommand command;
    };
    const Case cases[] = {
        {"JClic with no base folder", projectCommand("", "a.zip")},
        {"an installer with no base folder", installerCommand("install/jclicauthor")},
        {"a relative folder", {{QUINTAVO_PROBE}, {}, "jclic"}},
        {"a missing folder", {{QUINTAVO_PROBE}, {}, (m_folder / "no hay").string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedErrorCapture errors(m_folder / "stderr.txt");
        EXPECT_FALSE(platform::startProgram(c.command));
        EXPECT_EQ(errors.text(), "");
    }
    EXPECT_FALSE(fs::exists(m_report / "done"));
}

TEST_F(ProgramStartTest, FailedStartGivesNothingAndSaysNothing)
{
    const fs::path marker = m_folder / "ran";
    const fs::path notExecutable = m_folder / "plain.sh";
    writeFile(notExecutable, "#!/bin/sh\ntouch '" + marker.string() + "'\n", fs::perms::owner_read | fs::perms::owner_write);
    // Executable but in no known format: the system must refuse it rather than hand it
    // to a shell.
    const fs::path noFormat = m_folder / "noformat";
    // execve fails with ENOEXEC for such a file, whereas execvp would then run it through /bin/sh,
    // which would create the marker.
    writeFile(noFormat, "touch '" + marker.string() + "'\n", fs::perms::owner_all);
    const fs::path folder = m_folder / "carpeta";
    fs::create_directory(folder);

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    };
    // A C string ends at the first NUL, so without a check the argument "a\0b" would arrive as
    // "a", and the last case would run the probe itself by the shortened name.
    const Case cases[] = {
        {"name not on the path", {"quintavo-no-such-program", "x"}},
        {"missing full path", {(m_folder / "install/java_xp.exe").string()}},
        {"file without execute permission", {notExecutable.string()}},
        {"executable of no known format", {noFormat.string()}},
        {"a folder", {folder.string()}},
        {"empty program name", {""}},
        {"no arguments at all", {}},
        {"NUL inside an argument", {QUINTAVO_PROBE, std::string("a\0b", 3)}},
        {"NUL inside the program name", {std::string(QUINTAVO_PROBE) + std::string("\0x", 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedErrorCapture errors(m_folder / "stderr.txt");
        const std::optional<StartedProgram> child = startProgram(c.arguments);
        EXPECT_EQ(errors.text(), "");
        EXPECT_FALSE(child);
    }
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(m_report / "done"));
}

TEST_F(ProgramStartTest, EndedChildIsReapedAndLeavesNoZombie)
{
    std::optional<StartedProgram> child = startProgram({"true"});
    ASSERT_TRUE(child);
    const auto pid = static_cast<pid_t>(child->processId());
    if (platform::endDescriptor(*child) >= 0) {
        EXPECT_NE(fcntl(platform::endDescriptor(*child), F_GETFD) & FD_CLOEXEC, 0);
        pollfd end{platform::endDescriptor(*child), POLLIN, 0};
        ASSERT_EQ(poll(&end, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())), 1);
        EXPECT_TRUE(child->collectIfEnded()) << "the call that collects the child reports it gone";
    }
    ASSERT_TRUE(waitForEnd(*child));
    EXPECT_TRUE(child->collectIfEnded()) << "stays true once the child is gone";

    errno = 0;
    // ECHILD shows that the child has been collected already; a zombie would be returned here with
    // its number.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_NE(processState(pid), 'Z');
}

TEST_F(ProgramStartTest, ChildCollectedByTheSystemCountsAsGone)
{
    // While SIGCHLD is ignored, the system discards ended children without leaving zombies, so
    // waiting for one gives ECHILD. That must count as ended, or waitForEnd would run until its
    // deadline.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old {};
    sigaction(SIGCHLD, &ignore, &old);
    std::optional<StartedProgram> child = startProgram({"true"});
    const bool gone = child && waitForEnd(*child);
    // Restored before the assertion, which returns on failure and would leave SIGCHLD ignored for
    // later tests.
    sigaction(SIGCHLD, &old, nullptr);
    ASSERT_TRUE(child);
    EXPECT_TRUE(gone);
}

TEST_F(ProgramStartTest, RunningChildIsLeftAlone)
{
    std::optional<StartedProgram> child = startProgram({"sleep", "60"});
    ASSERT_TRUE(child);
    const auto pid = static_cast<pid_t>(child->processId());
    const SleeperGuard guard(pid);
    EXPECT_FALSE(child->collectIfEnded());
    if (platform::endDescriptor(*child) >= 0) {
        pollfd end{platform::endDescriptor(*child), POLLIN, 0};
        EXPECT_EQ(poll(&end, 1, 0), 0);
    }
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(waitForEnd(*child));
}

TEST_F(ProgramStartTest, DroppingTheRecordNeitherEndsNorWaits)
{
    pid_t pid = -1;
    int descriptor = -1;
    {
        std::optional<StartedProgram> child = startProgram({"sleep", "60"});
        ASSERT_TRUE(child);
        pid = static_cast<pid_t>(child->processId());
        descriptor = platform::endDescriptor(*child);
    }
    const SleeperGuard guard(pid);
    if (descriptor >= 0) {
        errno = 0;
        EXPECT_EQ(fcntl(descriptor, F_GETFD), -1) << "the end descriptor is closed with the record";
        EXPECT_EQ(errno, EBADF);
    }
    // The 0 means a child that has not ended; had the destructor collected it, the answer would be
    // -1.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the program is still running";
    killAndForget(pid);
}

TEST_F(ProgramStartTest, MovingHandsTheRecordOver)
{
    std::optional<StartedProgram> first = startProgram({"sleep", "60"});
    ASSERT_TRUE(first);
    const auto pid = static_cast<pid_t>(first->processId());
    const SleeperGuard guard(pid);
    const int descriptor = platform::endDescriptor(*first);

    StartedProgram moved(std::move(*first));
    EXPECT_EQ(platform::endDescriptor(*first), -1);
    // Destroys the moved-from record while moved is in use; it must not close the descriptor that
    // moved now holds.
    first.reset();
    EXPECT_EQ(moved.processId(), pid);
    EXPECT_EQ(platform::endDescriptor(moved), descriptor);
    if (descriptor >= 0) {
        EXPECT_NE(fcntl(descriptor, F_GETFD), -1) << "the moved-from record closed the descriptor";
    }

    // Assigning over the record of a running program drops that record without ending the program,
    // so the test ends it by number.
    std::optional<StartedProgram> other = startProgram({"sleep", "60"});
    ASSERT_TRUE(other);
    const auto otherPid = static_cast<pid_t>(other->processId());
    const SleeperGuard otherGuard(otherPid);
    *other = std::move(moved);
    EXPECT_EQ(other->processId(), pid);
    EXPECT_EQ(platform::endDescriptor(*other), descriptor);
    killAndForget(otherPid);

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(waitForEnd(*other));
}

TEST_F(ProgramStartTest, ProgramOutlivesTheProcessThatStartedIt)
{
    int pidPipe[2];
    ASSERT_EQ(pipe(pidPipe), 0);
    const pid_t starter = fork();
    ASSERT_NE(starter, -1);
    if (starter == 0) {
        // The starter leads a group of its own so that the whole group can be killed,
        // as a closing terminal would.
        setpgid(0, 0);
        close(pidPipe[0]);
        const std::optional<StartedProgram> child = startProgram({"sleep", "60"});
        const auto pid = static_cast<pid_t>(child ? child->processId() : -1);
        if (write(pidPipe[1], &pid, sizeof pid) != sizeof pid)
            _exit(1);
        pause();
        _exit(0);
    }
    // As long as this process holds a write end, read would not see the end of the pipe, and a
    // starter that died without writing would hang the test.
    close(pidPipe[1]);
    pid_t program = -1;
    const bool readPid = read(pidPipe[0], &program, sizeof program) == sizeof program;
    close(pidPipe[0]);
    const SleeperGuard guard(readPid ? program : -1);
    // A negative number addresses the whole group. The starter is also killed by its own number,
    // in case it never came to lead a group.
    kill(-starter, SIGKILL);
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    ASSERT_TRUE(readPid);
    ASSERT_GT(program, 0);

    // Signal 0 only tests whether the process exists. A zombie would pass too, hence the next
    // check.
    EXPECT_EQ(kill(program, 0), 0) << "the program ended with its starter";
    EXPECT_NE(processState(program), 'Z');
    // Leading its own session also puts the program in a group of its own, which is why the kill
    // of the starter's group missed it.
    EXPECT_EQ(getsid(program), program);
}

} // namespace
