// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/workunderway.h"

#include <cstdio>
#include <cstdlib>

namespace quintavo {

// Flushes the open output streams by hand before _Exit, which runs no destructors or atexit
// handlers.
void endAtOnceIfWorkUnderWay(const WorkUnderWay& work, int exitCode)
{
    if (!work.starts && !work.reads && !work.jclicAnswers && !work.playerServing)
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace quintavo
