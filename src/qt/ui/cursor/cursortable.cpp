// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursortable.h"

namespace quintavo {

// Keeps cursors in a map by number: setting a number again replaces its cursor, and looking up an
// unknown one stores nothing, so has() stays false for it.
void CursorTable::setCursor(int number, const QCursor& cursor)
{
    m_cursors.insert_or_assign(number, cursor);
}

QCursor CursorTable::cursor(int number) const
{
    const auto found = m_cursors.find(number);
    return found != m_cursors.end() ? found->second : QCursor(Qt::ArrowCursor);
}

bool CursorTable::has(int number) const
{
    return m_cursors.contains(number);
}

} // namespace quintavo
