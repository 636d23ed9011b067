// SPDX-License-Identifier: GPL-3.0-or-later
// The window follows its projects folder: a project copied in shows with the count, and
// the list keeps what the user sees and chose: the rows in view, the selected project and
// the focus. Reading the folder again chooses nothing.
#include "mainwindow.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "installfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintavo;
using quintavo::test::InstallFixture;

class FollowTest : public QObject {
    Q_OBJECT

private slots:
    void aProjectCopiedInKeepsTheViewTheChoiceAndTheFocus()
    {
        InstallFixture::Options options;
        for (int i = 10; i < 70; ++i)
            options.projects.push_back(QStringLiteral("p%1.zip").arg(i));
        InstallFixture install(options);
        MainWindow& form = install.loadAndShow();
        FileListBox& list = *form.projectList;
        QCOMPARE(form.banner->caption(), QStringLiteral("60 PROYECTOS"));
        list.setFocus();
        list.selectionModel()->setCurrentIndex(list.model()->index(25, 0), QItemSelectionModel::ClearAndSelect);
        list.scrollTo(list.model()->index(20, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(list.indexAt(QPoint(0, 0)).row(), 20);
        QWidget* focused = QApplication::focusWidget();
        QSignalSpy chosen(&list, &FileListBox::userSelected);

        // Sorted before every other row: each project moves one row down.
        install.touch(QStringLiteral("jclic/a.zip"));
        QTRY_COMPARE(list.rowTotal(), 61);
        QCOMPARE(form.banner->caption(), QStringLiteral("61 PROYECTOS"));
        QCOMPARE(list.selectedFilePath(), install.path("jclic/p35.zip"));
        QCOMPARE(list.currentIndex().row(), 26);
        QCOMPARE(list.indexAt(QPoint(0, 0)).row(), 21);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(chosen.count(), 0);
    }
};

QTEST_MAIN(FollowTest)
#include "tst_follow.moc"
