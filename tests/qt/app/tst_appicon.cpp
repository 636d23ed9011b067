// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QImage>
#include <QTest>

// The window draws its icon; the icon theme gets the PNGs drawn from the same code. A
// change to one that is not carried to the other shows here.
class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void packagedPngsAreTheDrawnIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48})
            QTest::newRow(QByteArray::number(size).constData()) << size;
    }

    void packagedPngsAreTheDrawnIcon()
    {
        QFETCH(int, size);
        const QImage packaged(QStringLiteral(QUINTAVO_ICON_FOLDER "/quintavo-%1.png").arg(size));
        QVERIFY(!packaged.isNull());
        QCOMPARE(quintavo::drawApplicationIcon(size).convertToFormat(QImage::Format_ARGB32),
                 packaged.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(AppIconTest)
#include "tst_appicon.moc"
