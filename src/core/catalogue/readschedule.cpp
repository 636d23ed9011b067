// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/readschedule.h"

namespace quintavo {

// Keeps one pending flag, so several requests during a change merge into a single read; a request
// before the first showing leaves it alone.
bool ReadSchedule::requested(bool changing, bool shown)
{
    if (m_everShown)
        m_pending = true;
    return due(changing, shown);
}

bool ReadSchedule::shown(bool changing)
{
    m_everShown = true;
    return due(changing, true);
}

bool ReadSchedule::due(bool changing, bool shown)
{
    if (!m_pending || changing || !shown)
        return false;
    m_pending = false;
    return true;
}

} // namespace quintavo
