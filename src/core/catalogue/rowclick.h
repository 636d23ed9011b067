// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// What the mouse chooses in the project list: a left press on a row, then its release on
// that same row, chooses the row (the list has selected it on the press). A panel that
// is clicked (SALIR) is one row, 0, to this rule. A double click's
// second press is a press like the first, so a double click on a row chooses it twice.
// A release elsewhere, or on no row, chooses nothing.
class RowClick {
public:
    // The left button went down on `row`, -1 for none.
    void pressed(int row) { m_pressedRow = row; }
    // The second press of a double click, on `row`.
    void doublePressed(int row) { pressed(row); }
    // The left button came up over `row`, -1 for none: whether that chooses the row.
    [[nodiscard]] bool released(int row);

private:
    int m_pressedRow = -1;
};

} // namespace quintavo
