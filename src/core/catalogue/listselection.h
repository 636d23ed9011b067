// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// The keys a list box moves its selection with; the rule leaves every other key to it.
enum class ListKey { Up, Down, Home, End, Other };

// What the selection rule needs of a list box: its rows, its caret and its one selected
// row.
class SelectableList {
public:
    virtual int rowCount() const = 0;
    // The row the caret is on, or -1.
    virtual int caretRow() const = 0;
    // The selected row, or -1.
    virtual int selectedRow() const = 0;
    // Selects `row`, puts the caret on it and scrolls it into view.
    virtual void selectRow(int row) = 0;
    // Lets the list box handle the key press its own way.
    virtual void passKeyOn() = 0;

protected:
    ~SelectableList() = default;
};

// A key press in a list; true when it raises the list's click. With nothing selected, an
// arrow selects the row the caret is on (the first row with no caret) rather than skip
// it, Home the first row and End the last, each raising the click. Otherwise the list box
// moves as it does, and a selection that moved or appeared raises the click.
[[nodiscard]] bool pressListKey(SelectableList& list, ListKey key);

} // namespace quintavo
