// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/listselection.h"

namespace quintavo {

namespace {

constexpr int kNoRow = -1;

// The row a key selects in a list with rows and nothing selected, or kNoRow to leave
// the key to the list box.
int firstSelection(const SelectableList& list, ListKey key)
{
    switch (key) {
    case ListKey::Up:
    case ListKey::Down:
        return list.caretRow() != kNoRow ? list.caretRow() : 0;
    case ListKey::Home:
        return 0;
    case ListKey::End:
        return list.rowCount() - 1;
    case ListKey::Other:
        break;
    }
    return kNoRow;
}

} // namespace

bool pressListKey(SelectableList& list, ListKey key)
{
    const int before = list.selectedRow();
    if (before == kNoRow && list.rowCount() > 0) {
        if (const int row = firstSelection(list, key); row != kNoRow) {
            list.selectRow(row);
            return true;
        }
    }
    list.passKeyOn();
    const int after = list.selectedRow();
    return after != kNoRow && after != before;
}

} // namespace quintavo
