// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/modulestate.h"

namespace quintavo {

// Keeps two process-wide texts, released by swapping, since clear() may keep their capacity.
std::string BaseFolder;
std::string CurrentProject;

void releaseModuleState()
{
    std::string().swap(CurrentProject);
    std::string().swap(BaseFolder);
}

} // namespace quintavo
