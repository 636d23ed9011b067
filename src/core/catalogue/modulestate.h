// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// The folder that holds the running executable, ending in the platform's separator. Set
// once at creation.
extern std::string BaseFolder;
// The project last chosen in the list; empty until one is chosen.
extern std::string CurrentProject;

// Releases the two texts above, the current project first.
void releaseModuleState();

} // namespace quintavo
