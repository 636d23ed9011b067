// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/installertable.h"
#include "core/launch/projectcommand.h"
#include "jclicstart.h"

#include "platform/executable.h"
#include "platform/pathsyntax.h"
#include "platform/programstart.h"
#include "platform/workingfolder.h"
#include "win32/startcalls.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quintavo::platform {
namespace {

// How a stand-in was started, as it wrote it down.
struct Record {
    std::string commandLine;
    std::string program;
    std::string folder;
    std::string show;
};

// Sets an environment variable for this test program and the programs it starts; the
// value it had comes back at the end.
class EnvironmentVariable {
public:
    EnvironmentVariable(const wchar_t* name, const std::wstring& value)
        : m_name(name)
    {
        const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
        if (size > 0) {
            m_before.emplace(size, L'\0');
            m_before->resize(GetEnvironmentVariableW(name, m_before->data(), size));
        }
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~EnvironmentVariable() { SetEnvironmentVariableW(m_name, m_before ? m_before->c_str() : nullptr); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const wchar_t* m_name;
    std::optional<std::wstring> m_before;
};

// An install folder with blanks and letters of no 8-bit code page in its path: a project
// folder that holds a stray "java.exe", a "java.exe" on PATH, and an installer, each a
// stand-in that writes down how it was started.
class ProgramStartTest : public testing::Test {
protected:
    ProgramStartTest()
    {
        const std::string build = executablePath().substr(0, executablePath().rfind('\\'));
        const std::wstring standIn = toWide(build + "\\standin.exe");
        m_folder.makeFolder(kBase);
        for (const char* folder : {"\\jclic", "\\jclic\\sub", "\\bin", "\\install", "\\vac\xC3\xADo"})
            m_folder.makeFolder(kBase + folder);
        for (const std::string& copy :
             {m_projects + "\\java.exe", m_projects + "\\sub\\java.exe", m_java, m_installer}) {
            if (!CopyFileW(standIn.c_str(), systemPath(copy).c_str(), TRUE))
                throw std::runtime_error("cannot copy the stand-in to " + copy);
        }
    }
    // What the stand-in wrote down, once it has; nothing if it never does. The record is
    // taken away, so the next start writes a fresh one.
    std::optional<Record> awaitRecord() const
    {
        // Under load Wine may show the moved record a moment before it lets it be read:
        // the wait goes on until the record reads whole.
        const DWORD deadline = GetTickCount() + 30'000;
        for (;;) {
            if (const std::optional<Record> record = readRecord()) {
                DeleteFileW(systemPath(m_record).c_str());
                return record;
            }
            if (static_cast<LONG>(GetTickCount() - deadline) > 0)
                return std::nullopt;
            Sleep(10);
        }
    }

    // The stand-in's four lines, when the record is there and holds them all.
    std::optional<Record> readRecord() const
    {
        const std::optional<std::string> content = test::fileContent(m_record);
        if (!content)
            return std::nullopt;
        std::istringstream file(*content);
        Record record;
        if (!std::getline(file, record.commandLine) || !std::getline(file, record.program)
            || !std::getline(file, record.folder) || !std::getline(file, record.show))
            return std::nullopt;
        return record;
    }

    const std::string kBase = "Quintavo \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x97\xA5\xE6\x9C\xAC";
    test::TempFolder m_folder;
    const std::string m_base = m_folder.at(kBase) + "\\";
    const std::string m_projects = m_base + "jclic";
    const std::string m_java = m_base + "bin\\java.exe";
    const std::string m_installer = m_base + "install\\java_xp.exe";
    const std::string m_record = m_folder.at("record.txt");
    const std::string m_project = m_projects + "\\Ni\xC3\xB1os \xF0\x9F\x98\x80.jclic.zip";
    // The five pieces, as the launcher builds them from the install folder and the project.
    const std::string m_projectLine = test::jclicCommandLine(m_base, m_project);
    const EnvironmentVariable m_recordVariable{L"QUINTAVO_STANDIN_RECORD", toWide(m_record)};
    const test::KeptWorkingFolder m_kept;
};

TEST_F(ProgramStartTest, StartsJavaFoundOnPathWithTheLineAsItStands)
{
    const EnvironmentVariable path(L"PATH", toWide(m_base + "bin;") + _wgetenv(L"PATH"));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);

    const ProgramCommand command = projectCommand(m_base, m_project);
    ASSERT_EQ(command.line, m_projectLine);
    std::optional<StartedProgram> started = startProgram(command);
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(started->collectIfEnded());

    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->commandLine, m_projectLine);
    EXPECT_EQ(record->program, m_java) << "the stray java.exe in the project folder ran";
    EXPECT_EQ(record->folder, m_projects);
    EXPECT_EQ(record->show, std::to_string(SW_SHOWNORMAL));
}

// Each project's name reaches JClic whole, whatever it holds: no shell reads the line.
TEST_F(ProgramStartTest, StartsJavaWithEachProjectNameWhole)
{
    const EnvironmentVariable path(L"PATH", toWide(m_base + "bin;") + _wgetenv(L"PATH"));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    const std::string names[] = {
        "Mis proyectos.jclic.zip",
        "Ni\xC3\xB1os y \xC3\x81rboles.zip",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1.zip",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.zip",
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xB2.zip",
        "MAPA.ZIP",
        "%PATH% & ^ (uno) 'dos' !tres!.zip",
        std::string(251, 'n') + ".zip",
    };
    for (const std::string& name : names) {
        const std::string project = m_projects + "\\" + name;
        ASSERT_TRUE(startProgram(projectCommand(m_base, project)).has_value()) << name;
        const std::optional<Record> record = awaitRecord();
        ASSERT_TRUE(record.has_value()) << name;
        EXPECT_EQ(record->commandLine, test::jclicCommandLine(m_base, project));
        EXPECT_EQ(record->program, m_java);
    }
}

// The fault the launcher's own search guards against is real here: the system's search
// finds the stray java.exe in the working folder before the one on PATH.
TEST_F(ProgramStartTest, TheSystemsOwnSearchWouldRunTheStrayJava)
{
    const EnvironmentVariable path(L"PATH", toWide(m_base + "bin;") + _wgetenv(L"PATH"));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    std::wstring line = toWide(m_projectLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->program, m_projects + "\\java.exe");
}

// JClic starts in the project folder, whatever folder the launcher is in.
TEST_F(ProgramStartTest, StartsJavaInTheProjectFolderFromElsewhere)
{
    const EnvironmentVariable path(L"PATH", toWide(m_base + "bin;") + _wgetenv(L"PATH"));
    ASSERT_EQ(enterFolder(m_base + "bin"), std::nullopt);
    ASSERT_TRUE(startProgram(projectCommand(m_base, m_project)).has_value());
    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->folder, m_projects);
}

TEST_F(ProgramStartTest, StartsNothingWhenJavaIsOnlyInTheProjectFolder)
{
    const EnvironmentVariable path(L"PATH", toWide(m_base + "vac\xC3\xADo"));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    EXPECT_FALSE(startProgram(projectCommand(m_base, m_project)).has_value());
}

// An empty PATH entry, "." and any other relative entry name the working folder or a
// folder below it, the project folder: the java.exe planted there never runs, the one
// in PATH's absolute folders does, or nothing at all.
TEST_F(ProgramStartTest, NeverTakesJavaFromARelativePathEntry)
{
    const std::string bin = m_base + "bin";
    const std::string empty = m_base + "vac\xC3\xADo";
    struct Case {
        const char* what;
        std::string path;
        bool starts;
    };
    const Case cases[] = {
        {"dot first", ".;" + bin, true},
        {"empty entry inside", "C:\\x;;" + bin, true},
        {"leading empty entry", ";" + bin, true},
        {"relative entry first", "sub;" + bin, true},
        {"a drive's working folder", m_projects.substr(0, 2) + "sub;" + bin, true},
        {"java nowhere else", ".;;sub;" + empty, false},
    };
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentVariable path(L"PATH", toWide(c.path));
        const std::optional<StartedProgram> started = startProgram(projectCommand(m_base, m_project));
        ASSERT_EQ(started.has_value(), c.starts);
        if (!c.starts)
            continue;
        const std::optional<Record> record = awaitRecord();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->program, m_java) << "a java.exe below the working folder ran";
        EXPECT_EQ(record->commandLine, m_projectLine);
    }
}

TEST(PathSyntaxTest, AbsoluteOnlyWhatNeitherTheWorkingFolderNorItsDriveChanges)
{
    const std::pair<const char*, bool> cases[] = {
        {"C:\\java\\bin", true}, {"c:/java", true},   {"\\\\servidor\\java", true}, {"\\\\?\\C:\\java", true},
        {"", false},             {".", false},        {"bin", false},               {"..\\bin", false},
        {"\\java", false},       {"C:java", false},   {"C:", false},
    };
    for (const auto& [path, absolute] : cases)
        EXPECT_EQ(isAbsolutePath(path), absolute) << path;
}

// CreateProcessW refuses a program that needs an administrator; the shell is asked
// instead, which shows Windows' consent prompt. Wine has no such prompt, so the refusal
// is played by a stand-in step.
class ElevationFallbackTest : public ProgramStartTest {
protected:
    StartCalls callsAnswering(unsigned long failure, bool shellStarts = true)
    {
        return {
            [=, this](const std::wstring& application, std::wstring& line, const std::wstring& folder) {
                m_created.emplace_back(application, line);
                m_folders.push_back(folder);
                return failure;
            },
            [=, this](const std::wstring& program, const std::wstring& parameters, const std::wstring& folder) {
                m_shellOpened.emplace_back(program, parameters);
                m_folders.push_back(folder);
                return shellStarts;
            },
        };
    }
    std::vector<std::pair<std::wstring, std::wstring>> m_created;
    std::vector<std::pair<std::wstring, std::wstring>> m_shellOpened;
    std::vector<std::wstring> m_folders; // of each call, in order
};

// Only a refusal for want of elevation goes to the shell, with the program and the rest
// of its line, in the program's own working folder (an installer's own, never the
// projects'); the start counts as made only when the shell starts it.
TEST_F(ElevationFallbackTest, OnlyAProgramThatNeedsElevationGoesToTheShell)
{
    const EnvironmentVariable path(L"PATH", toWide(".;" + m_base + "bin"));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    // An installer's line names the program itself, in quotes; java's is the line as it
    // stands, with java found on PATH.
    struct Program {
        ProgramCommand command;
        std::string application;
        std::string line;
        std::string program;
        std::string parameters;
        std::string folder;
    };
    const Program installer{installerCommand(m_installer), "", "\"" + m_installer + "\"", m_installer, "",
                            m_base + "install"};
    const Program java{projectCommand(m_base, m_project), m_java, m_projectLine, m_java,
                       test::jclicParameters(m_base, m_project), m_projects};
    struct Row {
        const char* what;
        const Program& program;
        unsigned long failure;
        bool consent;
        bool started;
        bool shellAsked;
    };
    const Row rows[] = {
        {"installer, elevation", installer, kErrorElevationRequired, true, true, true},
        {"java, elevation", java, kErrorElevationRequired, true, true, true},
        {"installer, consent refused", installer, kErrorElevationRequired, false, false, true},
        {"installer, access denied", installer, ERROR_ACCESS_DENIED, true, false, false},
        {"installer, not a program", installer, ERROR_BAD_EXE_FORMAT, true, false, false},
        {"installer, not found", installer, ERROR_FILE_NOT_FOUND, true, false, false},
        {"java, access denied", java, ERROR_ACCESS_DENIED, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_created.clear();
        m_shellOpened.clear();
        m_folders.clear();
        EXPECT_EQ(startProgram(row.program.command, callsAnswering(row.failure, row.consent)).has_value(),
                  row.started);
        EXPECT_EQ(m_folders, (std::vector<std::wstring>(row.shellAsked ? 2 : 1, toWide(row.program.folder))));
        ASSERT_EQ(m_created.size(), 1u);
        EXPECT_EQ(m_created[0].first, toWide(row.program.application));
        EXPECT_EQ(m_created[0].second, toWide(row.program.line));
        if (!row.shellAsked) {
            EXPECT_TRUE(m_shellOpened.empty());
            continue;
        }
        ASSERT_EQ(m_shellOpened.size(), 1u);
        EXPECT_EQ(m_shellOpened[0].first, toWide(row.program.program));
        EXPECT_EQ(m_shellOpened[0].second, toWide(row.program.parameters));
    }
}

// The shell's own start, as an installer that needs an administrator gets it once
// consent is given: in the folder given, shown normally, with its parameters.
TEST_F(ElevationFallbackTest, TheShellStartsTheProgramInTheFolderGiven)
{
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    ASSERT_TRUE(systemStartCalls().shellOpen(toWide(m_installer), L"/s \"dos palabras\"", toWide(m_base + "install")));
    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->program, m_installer);
    EXPECT_TRUE(record->commandLine.ends_with(" /s \"dos palabras\"")) << record->commandLine;
    EXPECT_EQ(record->folder, m_base + "install");
    EXPECT_EQ(record->show, std::to_string(SW_SHOWNORMAL));
}

// Windows takes no working folder of MAX_PATH - 1 characters or more: a program whose
// folder is that long starts in the system folder, not in the launcher's.
TEST_F(ElevationFallbackTest, AFolderTooLongToWorkInGivesTheSystemFolder)
{
    wchar_t system[MAX_PATH];
    const std::wstring systemFolder(system, GetSystemDirectoryW(system, MAX_PATH));
    const std::string fits = "C:\\" + std::string(MAX_PATH - 5, 'x');
    const std::string tooLong = fits + "x";
    ASSERT_TRUE(startProgram(installerCommand(fits + "\\a.exe"), callsAnswering(0)).has_value());
    ASSERT_TRUE(startProgram(installerCommand(tooLong + "\\a.exe"), callsAnswering(0)).has_value());
    EXPECT_EQ(m_folders, (std::vector<std::wstring>{toWide(fits), systemFolder}));
}

// A piece that holds a double quote would end its quoted part early and add arguments of
// its own; a control character has no place in a path. Neither reaches the system, nor
// does a start in a folder that depends on the launcher's own.
TEST_F(ElevationFallbackTest, RefusesWhatTheLineCannotCarryWhole)
{
    struct Case {
        const char* what;
        ProgramCommand command;
    };
    const EnvironmentVariable path(L"PATH", toWide(m_base + "bin"));
    const std::string quoted = m_projects + "\\uno\" /grant \"Todos.zip";
    const Case cases[] = {
        {"a quote in the project", projectCommand(m_base, quoted)},
        {"a quote in the installer", installerCommand(m_base + "install\\\"a\".exe")},
        {"a line end", projectCommand(m_base, m_projects + "\\uno\ndos.zip")},
        {"a tab", projectCommand(m_base, m_projects + "\\uno\tdos.zip")},
        {"a carriage return", projectCommand(m_base, m_projects + "\\uno\rdos.zip")},
        {"an escape", projectCommand(m_base, m_projects + "\\uno\x1B" "dos.zip")},
        {"a delete", projectCommand(m_base, m_projects + "\\uno\x7F" "dos.zip")},
        {"no base folder", projectCommand("", m_project)},
        {"a relative folder", {{m_installer}, "\"" + m_installer + "\"", "install"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_created.clear();
        EXPECT_FALSE(startProgram(c.command, callsAnswering(0)).has_value());
        EXPECT_TRUE(m_created.empty());
    }
    // The same calls start what holds none of those.
    EXPECT_TRUE(startProgram(projectCommand(m_base, m_project), callsAnswering(0)).has_value());
    EXPECT_TRUE(startProgram(installerCommand(m_installer), callsAnswering(0)).has_value());
    EXPECT_TRUE(startProgram(installerCommand(m_base + "install\\a&b'c %d%.exe"), callsAnswering(0)).has_value());
}

TEST_F(ProgramStartTest, StartsAnInstallerByItsQuotedFullPathInItsFolder)
{
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    const std::vector<std::string> installers
        = matchingInstallers(m_base, [] { return std::string("Java para Win XP/Vista"); });
    ASSERT_EQ(installers, std::vector<std::string>{m_installer});
    const std::string line = "\"" + m_installer + "\"";
    ASSERT_TRUE(startProgram(installerCommand(installers.front())).has_value());
    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->commandLine, line);
    EXPECT_EQ(record->program, m_installer);
    EXPECT_EQ(record->folder, m_base + "install");
    EXPECT_EQ(record->show, std::to_string(SW_SHOWNORMAL));
}

// An install folder deeper than MAX_PATH: the installer starts by its full path, and the
// program knows its own path whole. Its folder is too long to work in: it starts in the
// system folder, never in the launcher's, the project folder.
TEST_F(ProgramStartTest, StartsAProgramDeeperThanMaxPath)
{
    std::string deep = kBase;
    for (const char* part : {"\\primera ", "\\segunda ", "\\tercera "}) {
        deep += part + std::string(100, 'x');
        m_folder.makeFolder(deep);
    }
    const std::string installer = m_folder.at(deep) + "\\java_xp.exe";
    ASSERT_GT(installer.size(), std::size_t{MAX_PATH});
    ASSERT_TRUE(CopyFileW(systemPath(m_installer).c_str(), systemPath(installer).c_str(), TRUE));
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);

    // Whether this system starts a program that deep at all: named by its verbatim
    // ("\\?\") path, or by its quoted path as the command line's first piece.
    const std::wstring verbatim = L"\\\\?\\" + toWide(installer);
    DWORD refusal = 0;
    bool systemStarts = false;
    for (const wchar_t* application : {verbatim.c_str(), static_cast<const wchar_t*>(nullptr)}) {
        std::wstring probeLine = L"\"" + toWide(installer) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION probe{};
        if (CreateProcessW(application, probeLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                           nullptr, &startup, &probe)) {
            CloseHandle(probe.hThread);
            CloseHandle(probe.hProcess);
            ASSERT_TRUE(awaitRecord().has_value());
            systemStarts = true;
            break;
        }
        refusal = GetLastError();
    }
    if (!systemStarts)
        GTEST_SKIP() << "this system starts no program deeper than MAX_PATH (error " << refusal << ")";

    ASSERT_TRUE(startProgram(installerCommand(installer)).has_value());
    const std::optional<Record> record = awaitRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->commandLine, "\"" + installer + "\"");
    EXPECT_EQ(record->program, installer);
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(record->folder, fromWide(std::wstring(system, length)));
}

// How many handles this process holds, asked of the system handle by handle: Wine's
// GetProcessHandleCount answers 0.
unsigned handlesHeld()
{
    unsigned held = 0;
    for (ULONG_PTR value = 4; value < 4 * 65536; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++held;
    }
    return held;
}

// A classroom starts projects all day: the launcher keeps no handle of the programs it
// started.
TEST_F(ProgramStartTest, ManyStartsLeaveNoHandleBehind)
{
    ASSERT_EQ(enterFolder(m_projects), std::nullopt);
    const auto startOnce = [this] {
        return startProgram(installerCommand(m_installer)).has_value() && awaitRecord().has_value();
    };
    // The first start loads what the system keeps for the starts after it.
    ASSERT_TRUE(startOnce());
    const unsigned before = handlesHeld();
    constexpr int kStarts = 10;
    for (int i = 0; i < kStarts; ++i)
        ASSERT_TRUE(startOnce()) << "start " << i;
    const unsigned after = handlesHeld();
    // A leak of one handle a start would show as kStarts more; the system may keep a
    // few of its own.
    EXPECT_LT(after, before + kStarts / 3) << before << " handles before, " << after << " after " << kStarts
                                           << " starts";
}

TEST_F(ProgramStartTest, ReportsAProgramThatIsNotThere)
{
    EXPECT_FALSE(startProgram(installerCommand(m_base + "install\\jclicauthor.exe")).has_value());
}

} // namespace
} // namespace quintavo::platform
