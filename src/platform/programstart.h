// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo::platform {

// One start of an outside program, in both forms a system may want: the argument vector
// (POSIX runs it with no shell, each argument whole) and the single command line that a
// system taking one line needs (Windows).
struct ProgramCommand {
    std::vector<std::string> arguments;
    std::string line;
};

// A program the launcher started. The launcher never waits for it and never ends it; it
// keeps it only to collect it once it has ended, so nothing of it is left behind.
class StartedProgram {
public:
    struct Handle;
    explicit StartedProgram(std::unique_ptr<Handle> handle);
    StartedProgram(StartedProgram&&) noexcept;
    StartedProgram& operator=(StartedProgram&&) noexcept;
    ~StartedProgram();

    // Collects the program if it has ended; true once nothing is left to collect.
    bool collectIfEnded();

    // The system's number for the program (a process id), for tests and diagnostics.
    long long processId() const;

    // The system's own record of the program, for what one platform adds to this seam.
    const Handle* handle() const { return m_handle.get(); }

private:
    std::unique_ptr<Handle> m_handle;
};

// Starts the program without waiting for it, in the launcher's working folder; nothing
// when the start failed. The program `arguments[0]` names is started by its full path: a
// name with no folder is looked for by the launcher itself, in the absolute folders of
// PATH only (on Windows after its own folder and the system folders), never in the
// working folder. POSIX: the argument vector, in a session of its own, default signals,
// only descriptors 0, 1 and 2. Windows: `line` as it stands, shown normally with no
// console window, no handle inherited; one that needs an administrator is started through
// the shell, which asks for consent.
std::optional<StartedProgram> startProgram(const ProgramCommand& command);

// Whether startProgram() would find a program named `name` with no folder, looked for the
// same way: a regular file it may run.
bool canFindProgram(std::string_view name);

} // namespace quintavo::platform
