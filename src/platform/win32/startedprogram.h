// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

namespace quintavo::platform {

// Windows leaves nothing of a started program to collect: its handles are closed at the
// start, so the record holds nothing.
struct StartedProgram::Handle {};

} // namespace quintavo::platform
