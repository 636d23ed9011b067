// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// The window's work on threads of its own, any of which a share that stopped answering
// can hold for as long as it does.
struct WorkUnderWay {
    bool starts = false;        // a program's start or the look-up before it
    bool reads = false;         // a read of the projects folder
    bool jclicAnswers = false;  // JClic's first-run answers being written
    bool playerServing = false; // the browser player's server answering
};

// Called once the event loop has returned: while any of `work` is under way the process
// ends at once with `exitCode`, as the usual way out (destructors, a leak check that first
// stops every thread) would wait for it. Returns otherwise.
void endAtOnceIfWorkUnderWay(const WorkUnderWay& work, int exitCode);

} // namespace quintavo
