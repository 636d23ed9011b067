// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

namespace quintavo::platform {

// A descriptor that becomes readable when the program has ended, for an event loop to
// watch; -1 where the kernel gives none, and then the owner calls collectIfEnded() now
// and then. It belongs to the record and closes with it.
//
// Only the Linux front end watches for a program's end, since an ended child stays until
// it is collected; Windows keeps nothing of a started program, so the Win32 layer has no
// side of this.
[[nodiscard]] int endDescriptor(const StartedProgram& program);

} // namespace quintavo::platform
