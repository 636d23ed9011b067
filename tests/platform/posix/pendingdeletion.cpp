// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendingdeletion.h"

namespace quintavo::test {

// A folder removed on POSIX is gone from its path at once, whatever is open.
bool deletionHiddenFromHandles()
{
    return false;
}

} // namespace quintavo::test
