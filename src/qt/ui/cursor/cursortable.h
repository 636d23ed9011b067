// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

#include <map>

namespace quintavo {

// The screen's cursors by number. A number with no cursor of its own resolves to the
// standard arrow. Cursors live until the table goes.
class CursorTable {
public:
    void setCursor(int number, const QCursor& cursor);
    QCursor cursor(int number) const;
    bool has(int number) const;

private:
    std::map<int, QCursor> m_cursors;
};

} // namespace quintavo
