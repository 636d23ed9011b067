// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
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

    // Becomes readable when the program has ended; -1 where there is no such descriptor,
    // and then the owner calls collectIfEnded() now and then.
    int endDescriptor() const;

    // Collects the program if it has ended; true once nothing is left to collect.
    bool collectIfEnded();

    // The system's number for the program (a process id), for tests and diagnostics.
    long long processId() const;

private:
    std::unique_ptr<Handle> m_handle;
};

// Starts the program without waiting for it, in the launcher's working folder; nothing
// when the start failed. POSIX: `arguments[0]` searched on PATH, in a session of its own,
// default signals, only descriptors 0, 1 and 2. Windows: `line` as it stands, shown
// normally, no handle inherited, and the working folder never searched for the program.
std::optional<StartedProgram> startProgram(const ProgramCommand& command);

} // namespace quintavo::platform
