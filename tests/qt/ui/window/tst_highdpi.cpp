// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of 120 pixels per inch the window's design is scaled by 16 / 13 as it is
// built, before anything reads it. Runs on an X display whose resources ask for 120 dpi,
// with Qt's own device-pixel scaling off (with it on, Qt keeps widgets at 96 dpi).
#include "installfixture.h"

#include "controls/button.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"

#include <QTest>

using namespace quintavo;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void designIsScaledForTheScreen()
    {
        test::InstallFixture install({.projects = {}});
        MainWindow& form = *install.form;
        QCOMPARE(form.logicalDpiY(), 120);
        // Docked: its width is the scaled content panel's, 713 less its bevel.
        QCOMPARE(form.exitPanel->geometry(), QRect(1, 1, 711, 39));
        QCOMPARE(form.exitPanel->fontHeight(), -26);
        QCOMPARE(form.installHint->geometry(), QRect(10, 10, 218, 41));
        QCOMPARE(form.installHint->fontHeight(), -15);
        // The list's rows too: 18 x 16 / 13 = 22.15.
        QCOMPARE(form.projectList->itemHeight(), 22);
        // The window's own restored size is not scaled.
        QCOMPARE(form.size(), QSize(579, 454));
    }
};

QTEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
