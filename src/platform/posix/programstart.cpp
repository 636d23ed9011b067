// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstart.h"

#include "platform/pathsyntax.h"
#include "platform/programend.h"
#include "posix/childlocale.h"
#include "posix/programsearch.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace quintavo::platform {

namespace {

class SpawnAttributes {
public:
    SpawnAttributes() { m_ready = posix_spawnattr_init(&m_attributes) == 0; }
    ~SpawnAttributes()
    {
        if (m_ready)
            posix_spawnattr_destroy(&m_attributes);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    bool ready() const { return m_ready; }
    posix_spawnattr_t* get() { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes{};
    bool m_ready = false;
};

class SpawnFileActions {
public:
    SpawnFileActions() { m_ready = posix_spawn_file_actions_init(&m_actions) == 0; }
    ~SpawnFileActions()
    {
        if (m_ready)
            posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    bool ready() const { return m_ready; }
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions{};
    bool m_ready = false;
};

// A fresh session keeps the program alive when the launcher or its terminal goes away;
// the launcher's own signal choices (ignored SIGPIPE, blocked signals) are not the
// program's business.
bool prepareAttributes(SpawnAttributes& attributes)
{
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal = 1; signal < NSIG; ++signal) {
        // sigaddset refuses the few signals the C library keeps for itself; no program
        // can use those.
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaddset(&defaults, signal);
    }
    sigset_t emptyMask;
    sigemptyset(&emptyMask);

    const short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    return posix_spawnattr_setflags(attributes.get(), flags) == 0
        && posix_spawnattr_setsigdefault(attributes.get(), &defaults) == 0
        && posix_spawnattr_setsigmask(attributes.get(), &emptyMask) == 0;
}

// Descriptors that some library opened without close-on-exec must not leak into
// programs that may run for hours after the launcher has gone.
bool prepareFileActions(SpawnFileActions& actions)
{
    return posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1) == 0;
}

// The launcher's character set as the C library reads it from the environment; a locale
// that is not installed gives the C library's plain ASCII, as it would to the program.
bool environmentIsUtf8()
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8;
}

std::vector<std::string> ownEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

// The texts as the null-ended list of pointers that exec takes; they must outlive it.
std::vector<char*> pointerList(const std::vector<std::string>& texts)
{
    std::vector<char*> list;
    list.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        list.push_back(const_cast<char*>(text.c_str()));
    list.push_back(nullptr);
    return list;
}

int openPidDescriptor(pid_t pid)
{
    const long descriptor = syscall(SYS_pidfd_open, pid, 0);
    return descriptor < 0 ? -1 : static_cast<int>(descriptor);
}

} // namespace

// The program outlives its record: closing the record neither ends nor waits for it.
struct StartedProgram::Handle {
    pid_t pid = -1;
    int pidDescriptor = -1;
    bool collected = false;

    Handle(pid_t started, int descriptor)
        : pid(started)
        , pidDescriptor(descriptor)
    {
    }
    ~Handle()
    {
        if (pidDescriptor >= 0)
            close(pidDescriptor);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

StartedProgram::StartedProgram(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}

StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram& StartedProgram::operator=(StartedProgram&&) noexcept = default;
StartedProgram::~StartedProgram() = default;

int endDescriptor(const StartedProgram& program)
{
    return program.handle() != nullptr ? program.handle()->pidDescriptor : -1;
}

long long StartedProgram::processId() const
{
    return m_handle ? m_handle->pid : -1;
}

bool StartedProgram::collectIfEnded()
{
    // Once collected, the number may already belong to another child of ours.
    if (!m_handle || m_handle->collected || m_handle->pid <= 0)
        return true;
    int status = 0;
    pid_t result = 0;
    do {
        result = waitpid(m_handle->pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    // ECHILD: someone else collected it, or the system did because SIGCHLD is ignored.
    m_handle->collected = result == m_handle->pid || (result < 0 && errno == ECHILD);
    return m_handle->collected;
}

std::optional<StartedProgram> startProgram(const ProgramCommand& command)
{
    const std::vector<std::string>& arguments = command.arguments;
    if (arguments.empty() || arguments.front().empty())
        return std::nullopt;
    // An argument cannot carry a NUL byte; passing the part before it would run
    // something other than what was asked for.
    const bool holdsNul = std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument.find('\0') != std::string::npos;
    });
    if (holdsNul)
        return std::nullopt;
    if (!command.workingFolder.empty() && !isAbsolutePath(command.workingFolder))
        return std::nullopt;

    SpawnAttributes attributes;
    SpawnFileActions actions;
    if (!attributes.ready() || !actions.ready() || !prepareAttributes(attributes)
        || !prepareFileActions(actions))
        return std::nullopt;
    if (!command.workingFolder.empty()
        && posix_spawn_file_actions_addchdir_np(actions.get(), command.workingFolder.c_str()) != 0)
        return std::nullopt;

    std::vector<char*> argv = pointerList(arguments);
    const std::vector<std::string> environment = childEnvironment(ownEnvironment(), environmentIsUtf8());
    std::vector<char*> envp = pointerList(environment);

    // As the C library's search would, the next candidate is tried when one cannot be
    // run (missing, not executable, a folder); the program keeps the name it was given.
    for (const std::string& program : programCandidates(arguments.front())) {
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), actions.get(), attributes.get(), argv.data(), envp.data()) == 0)
            return StartedProgram(std::make_unique<StartedProgram::Handle>(pid, openPidDescriptor(pid)));
    }
    return std::nullopt;
}

bool canFindProgram(std::string_view name)
{
    const std::vector<std::string> candidates = programCandidates(std::string(name));
    return std::any_of(candidates.begin(), candidates.end(), [](const std::string& candidate) {
        struct stat status {};
        return stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0;
    });
}

} // namespace quintavo::platform
