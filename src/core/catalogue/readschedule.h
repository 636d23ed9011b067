// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// When a list reads its folder anew: never in the middle of a change of its size or font
// (once the change has ended), and only while it is shown (once it next shows). The rows
// read before the list first shows stand for that showing, so a window rescaled as it
// first shows does not read its folder again. Each call answers whether the read is to
// start now.
class ReadSchedule {
public:
    // The rows were read where the list's owner asked for it.
    void readDone() { m_pending = false; }
    // The list's font or row height really changed.
    [[nodiscard]] bool requested(bool changing, bool shown);
    // The change under way has ended.
    [[nodiscard]] bool changeEnded(bool shown) { return due(false, shown); }
    // The list shows.
    [[nodiscard]] bool shown(bool changing);

private:
    [[nodiscard]] bool due(bool changing, bool shown);

    bool m_pending = true; // nothing read yet
    bool m_everShown = false;
};

} // namespace quintavo
