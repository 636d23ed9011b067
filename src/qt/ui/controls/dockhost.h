// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// A container that docks its children: a docked child whose alignment or bounds change
// has its host redo the docking at once, before the change returns.
class DockHost {
public:
    virtual void realign() = 0;

protected:
    ~DockHost() = default;
};

} // namespace quintavo
