// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// What a window knows of its run: where the launcher is installed and the project last
// chosen from its list.
struct Session {
    // The folder that holds the running executable, ending in the platform's separator.
    std::string baseFolder;
    // The project last chosen in the list; empty until one is chosen.
    std::string currentProject;
};

} // namespace quintavo
