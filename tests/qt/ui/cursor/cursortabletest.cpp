// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursor/cursortable.h"

#include <QTest>

using quintavo::CursorTable;

// Checks what a CursorTable gives back for a number that was set, for one that never was, and for
// one set twice. Each test builds its own table, so no entry carries over from one to the other.
class CursorTableTest : public QObject {
    Q_OBJECT

private slots:
    void fallsBackToTheArrow()
    {
        CursorTable table;
        table.setCursor(2, QCursor(Qt::WaitCursor));
        QVERIFY(!table.has(3));
        QCOMPARE(table.cursor(3).shape(), Qt::ArrowCursor);
        QVERIFY(table.has(2));
        QCOMPARE(table.cursor(2).shape(), Qt::WaitCursor);
    }

    void laterCursorReplacesEarlier()
    {
        CursorTable table;
        table.setCursor(1, QCursor(Qt::WaitCursor));
        table.setCursor(1, QCursor(Qt::CrossCursor));
        QCOMPARE(table.cursor(1).shape(), Qt::CrossCursor);
    }
};

QTEST_MAIN(CursorTableTest)
#include "cursortabletest.moc"
