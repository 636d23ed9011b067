// SPDX-License-Identifier: GPL-3.0-or-later
// Proportional resizing on the real window: every bound and font at the content sizes
// the layout is known at, the list's rebuild rule, and the cases that must change nothing.
#include "installfixture.h"
#include "knownsizes.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/geometry.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintavo;
using test::InstallFixture;

namespace {

// Bounds of every control, and the fonts of the panels and buttons. The list's font and
// row height are left out on purpose: they are computed while the bars still have their
// previous heights, so they depend on the size the pass came from.
struct Snapshot {
    std::vector<QRect> bounds;
    std::vector<int> fontHeights;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::vector<QWidget*> controls(MainWindow& form)
{
    return {form.exitPanel, form.banner, form.installBar, form.projectList, form.installHint, form.installButton, form.installerChoice};
}

Snapshot snapshot(MainWindow& form)
{
    Snapshot shot;
    for (QWidget* widget : controls(form)) {
        shot.bounds.push_back(widget->geometry());
        if (widget != form.projectList && widget != form.installerChoice)
            shot.fontHeights.push_back(controlOf(widget)->fontHeight());
    }
    return shot;
}

QByteArray describe(const QRect& bounds, int points)
{
    return QByteArray::number(bounds.x()) + ", " + QByteArray::number(bounds.y()) + ", " +
           QByteArray::number(bounds.width()) + " x " + QByteArray::number(bounds.height()) + ", " +
           QByteArray::number(points) + " pt";
}

// The window built and shown, then given a content size.
MainWindow& shownAt(InstallFixture& install, QSize size)
{
    MainWindow& form = install.loadAndShow();
    form.resize(size);
    return form;
}

} // namespace

class RescaleTest : public QObject {
    Q_OBJECT

private slots:
    // One window walked through the sizes the layout is known at, each reached from the
    // one before: every bound, the fonts of the panels and buttons, and the install choice
    // at its target's place and width with the font its size gave it, its height the one
    // that font gives the box.
    void knownSizes()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = install.loadAndShow();
        for (const test::KnownSize& known : test::kKnownSizes) {
            const QSize size(known.content.width, known.content.height);
            form.resize(size);
            QCOMPARE(form.contentPanel->size(), size);
            for (const test::KnownControl& control : known.controls) {
                const QString name = QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
                auto* widget = form.findChild<QWidget*>(name);
                QVERIFY(widget != nullptr);
                const QRect bounds = widget->geometry();
                const QRect expected = toRect(control.bounds);
                const int points = controlOf(widget)->fontPoints();
                const QByteArray what = QByteArray(known.tag.data(), qsizetype(known.tag.size())) + ' ' + name.toLatin1() +
                                        ": " + describe(bounds, points) + ", expected " +
                                        describe(expected, control.points);
                if (widget == form.installerChoice) {
                    QVERIFY2(bounds.topLeft() == expected.topLeft() && bounds.width() == expected.width(), what);
                    QVERIFY2(bounds.height() == form.installerChoice->heightForFont(), what);
                } else {
                    QVERIFY2(bounds == expected, what);
                }
                QVERIFY2(control.points == 0 || points == control.points, what);
            }
        }
    }

    void listFontFollowsItsIntermediateHeight()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = shownAt(install, QSize(1158, 908));
        // Computed while the bars still had their old heights: 789 outer, 785 inside the
        // frame: 18 / 331 x 785 rows, not 18 / 331 x 668.
        QCOMPARE(form.projectList->itemHeight(), 42);
        QCOMPARE(form.projectList->fontPoints(), 18);
    }

    void unchangedSizeChangesNothing()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = shownAt(install, QSize(1000, 700));
        const Snapshot before = snapshot(form);
        form.contentPanel->resizer().rescale();
        QCOMPARE(snapshot(form).bounds, before.bounds);
        QCOMPARE(snapshot(form).fontHeights, before.fontHeights);
    }

    void zeroHeightAndBackRestoresEveryBound()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = shownAt(install, QSize(1158, 908));
        const Snapshot large = snapshot(form);
        form.contentPanel->resize(1158, 0);
        QCOMPARE(form.exitPanel->height(), 0);
        QCOMPARE(form.installHint->height(), 0);
        QCOMPARE(form.exitPanel->fontPoints(), 1);
        QCOMPARE(form.installButton->fontPoints(), 1);
        form.contentPanel->resize(1158, 908);
        QCOMPARE(snapshot(form).bounds, large.bounds);
    }

    void rebuildReadsTheFolderAgainOnlyOnARealChange()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        MainWindow& form = shownAt(install, QSize(579, 454));
        FileListBox& list = *form.projectList;
        list.setCurrentIndex(list.model()->index(1, 0));
        install.touch(QStringLiteral("jclic/c.zip"));

        form.resize(579, 454);
        list.setFontPoints(list.fontPoints());
        list.setItemHeight(list.itemHeight());
        QCOMPARE(list.rowTotal(), 2);
        QCOMPARE(list.selectedFilePath(), install.path("jclic/b.zip"));

        form.resize(1158, 908);
        // Read on a worker: the rows stay until its rows come back, with nothing selected
        // as in a new list.
        QCOMPARE(list.rowTotal(), 2);
        QCOMPARE(list.selectedFilePath(), std::string());
        QTRY_COMPARE(list.rowTotal(), 3);
        QCOMPARE(list.selectedFilePath(), std::string());
        // The count comes with the rows.
        QCOMPARE(form.banner->caption(), QStringLiteral("3 PROYECTOS"));
    }

    void aRowPickedWhileTheFolderIsReadStaysPicked()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        MainWindow& form = shownAt(install, QSize(579, 454));
        FileListBox& list = *form.projectList;
        install.touch(QStringLiteral("jclic/0.zip"));
        form.resize(1158, 908);
        // The rows read on the worker come back only through the event loop.
        list.setCurrentIndex(list.model()->index(1, 0));
        QCOMPARE(list.selectedFilePath(), install.path("jclic/b.zip"));
        QTRY_COMPARE(list.rowTotal(), 3);
        QCOMPARE(list.selectedFilePath(), install.path("jclic/b.zip"));
        QCOMPARE(list.currentIndex().row(), 2);
    }

    void aNewerReReadSupersedesOneUnderWay()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        MainWindow& form = shownAt(install, QSize(579, 454));
        FileListBox& list = *form.projectList;
        QSignalSpy swaps(list.model(), &QAbstractItemModel::modelReset);
        install.touch(QStringLiteral("jclic/c.zip"));
        form.resize(1158, 908);
        install.touch(QStringLiteral("jclic/d.zip"));
        form.resize(868, 681);
        QTRY_VERIFY(!list.readsUnderWay());
        QCoreApplication::processEvents();
        // Only the newer read's rows are taken, in one step.
        QCOMPARE(list.rowTotal(), 4);
        QCOMPARE(swaps.count(), 1);
    }
};

QTEST_MAIN(RescaleTest)
#include "tst_rescale.moc"
