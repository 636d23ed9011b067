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
// system taking one line needs (Windows); and the folder it starts in: an absolute path,
// or empty for the launcher's own working folder. A relative one starts nothing, as it
// would depend on where the launcher happens to be.
struct ProgramCommand {
    std::vector<std::string> arguments;
    std::string line;
    std::string workingFolder;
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
    [[nodiscard]] bool collectIfEnded();

    // The system's number for the program (a process id), for tests and diagnostics.
    [[nodiscard]] long long processId() const;

    // The system's own record of the program, for what one platform adds to this seam.
    [[nodiscard]] const Handle* handle() const { return m_handle.get(); }

private:
    std::unique_ptr<Handle> m_handle;
};

// Starts the program without waiting for it, in the command's working folder; nothing
// when the start failed, the working folder is relative or cannot be entered. The program `arguments[0]` names is started by its full path: a
// name with no folder is looked for by the launcher itself, in the absolute folders of
// PATH only (on Windows after its own folder and the system folders), never in the
// working folder. POSIX: the argument vector, in a session of its own, default signals,
// only descriptors 0, 1 and 2. Windows: `line` as it stands, shown normally with no
// console window, no handle inherited; one that needs an administrator is started through
// the shell, which asks for consent; a working folder too long to be one is replaced by
// the system folder. Nothing starts when an argument holds a double quote or a control
// character, which would split or end it on the line.
[[nodiscard]] std::optional<StartedProgram> startProgram(const ProgramCommand& command);

// Whether startProgram() would find a program named `name` with no folder, looked for the
// same way: a regular file it may run.
[[nodiscard]] bool canFindProgram(std::string_view name);

} // namespace quintavo::platform
