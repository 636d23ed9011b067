// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quintavo {

// A program the launcher started. The launcher never waits for it; it keeps the child
// only so that the child can be reaped when it ends and leaves no zombie behind.
class ChildProcess {
public:
    ChildProcess(pid_t pid, int pidDescriptor);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return m_pid; }

    // Becomes readable when the child has ended; -1 where the system offers no such
    // descriptor, and then the owner polls reapIfEnded() now and then.
    int endDescriptor() const { return m_pidDescriptor; }

    // Collects the child's exit status if it has ended; true once it is gone.
    bool reapIfEnded();

private:
    pid_t m_pid = -1;
    int m_pidDescriptor = -1;
    bool m_reaped = false;
};

// Starts `arguments[0]`, searched on PATH when it holds no "/", with the whole vector as
// its arguments: no shell takes part, so nothing in an argument can change what runs.
// The child gets a session of its own (it outlives the launcher and a closed terminal),
// default signal dispositions, an empty signal mask, only descriptors 0, 1 and 2, and
// the launcher's working folder. Returns nothing when the start failed.
std::optional<ChildProcess> startProgram(const std::vector<std::string>& arguments);

} // namespace quintavo
