// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace quintavo::test {

enum class ChildOutcome { Passed, Failed, Unavailable };
enum class Privileges { Kept, Dropped };

// Runs `check` in a child process, so that what it does to process-wide state (working
// folder, user, open-file limit) cannot leak into the other tests. With
// Privileges::Dropped a root child becomes "nobody"; when the folder `mustBeLocked` can
// still be entered after that, permissions are not enforced here and the outcome is
// Unavailable. A failed fork() is Failed.
inline ChildOutcome runInChild(const std::function<bool()>& check, Privileges privileges = Privileges::Kept,
                               const std::string& mustBeLocked = {})
{
    constexpr int unavailable = 77;
    std::fflush(nullptr);
    const pid_t child = fork();
    // No child to run the check in is a fault of the run, not a lack of this machine.
    if (child < 0)
        return ChildOutcome::Failed;
    if (child == 0) {
        if (privileges == Privileges::Dropped) {
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(unavailable);
            if (!mustBeLocked.empty() && access(mustBeLocked.c_str(), X_OK) == 0)
                _exit(unavailable);
        }
        const bool passed = check();
        std::fflush(nullptr);
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ChildOutcome::Failed;
    switch (WEXITSTATUS(status)) {
    case 0:
        return ChildOutcome::Passed;
    case unavailable:
        return ChildOutcome::Unavailable;
    default:
        return ChildOutcome::Failed;
    }
}

} // namespace quintavo::test
