// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/rowclick.h"

#include <utility>

namespace quintavo {

// Each release uses up the press, so another without a new press chooses nothing.
bool RowClick::released(int row)
{
    const int pressed = std::exchange(m_pressedRow, -1);
    return pressed != -1 && pressed == row;
}

} // namespace quintavo
