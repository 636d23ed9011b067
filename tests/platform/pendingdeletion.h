// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::test {

// The system keeps a folder deleted while a handle to it is open until that handle is
// closed, and tells the handle nothing of it (Windows marks the handle's file as being
// deleted; Wine does not): a watch cannot let go of such a folder. Probed on a folder of
// its own.
bool deletionHiddenFromHandles();

} // namespace quintavo::test
