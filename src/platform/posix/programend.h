// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

namespace quintavo::platform {

// POSIX only: a descriptor that becomes readable when the program has ended, for an event
// loop to watch; -1 where the kernel gives none, and then the owner calls
// collectIfEnded() now and then. It belongs to the record and closes with it.
int endDescriptor(const StartedProgram& program);

} // namespace quintavo::platform
