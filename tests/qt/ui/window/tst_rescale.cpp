// SPDX-License-Identifier: GPL-3.0-or-later
// Proportional resizing on the real window: every bound and font at the content sizes
// the layout is known at, the list's rebuild rule, and the cases that must change nothing.
#include "designrows.h"
#include "installfixture.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintavo;
using test::InstallFixture;

namespace {

struct Expected {
    QRect bounds;
    int points = 0; // 0: not checked
};

// Bounds of every control, and the fonts of the panels and buttons. The list's font and
// row height are left out on purpose: they are computed while the bars still have their
// previous heights, so they depend on the size the pass came from.
struct Snapshot {
    std::vector<QRect> bounds;
    std::vector<int> fontHeights;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::vector<QWidget*> controls(TForm1& form)
{
    return {form.Esci, form.VaiIndietro, form.Panel1, form.CaricaSwf, form.RzButton1, form.RzButton2, form.Installa};
}

Snapshot snapshot(TForm1& form)
{
    Snapshot shot;
    for (QWidget* widget : controls(form)) {
        shot.bounds.push_back(widget->geometry());
        if (widget != form.CaricaSwf && widget != form.Installa)
            shot.fontHeights.push_back(controlOf(widget)->fontHeight());
    }
    return shot;
}

// The window built and shown, then given a content size.
TForm1& shownAt(InstallFixture& install, QSize size)
{
    TForm1& form = install.loadAndShow();
    form.resize(size);
    return form;
}

} // namespace

class RescaleTest : public QObject {
    Q_OBJECT

private slots:
    void knownSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("points");
        const auto rows = [](QSize size, const char* tag, std::initializer_list<std::pair<const char*, Expected>> list) {
            for (const auto& [name, expected] : list)
                QTest::addRow("%s %s", tag, name) << size << QString::fromLatin1(name) << expected.bounds
                                                  << expected.points;
        };
        // The designed size gives back the designed layout.
        const design::WindowDesign& window = design::kWindow;
        const QSize designed(window.clientSize.width, window.clientSize.height);
        const std::pair<const design::ControlDesign*, int> designedRows[] = {
            {&window.esci, 16},      {&window.vaiIndietro, 16}, {&window.panel1, 16},
            {&window.caricaSwf, 9},  {&window.rzButton1, 9},    {&window.rzButton2, 12},
        };
        for (const auto& [control, points] : designedRows)
            QTest::newRow(test::rowTag(*control, "579x454").constData())
                << designed << test::controlName(*control) << test::designedRect(*control) << points;
        rows(QSize(1158, 908), "1158x908",
             {{"Esci", {{1, 1, 1156, 64}, 32}},
              {"VaiIndietro", {{1, 65, 1156, 64}, 32}},
              {"Panel1", {{1, 801, 1156, 106}, 0}},
              {"CaricaSwf", {{1, 129, 1156, 672}, 0}},
              {"RzButton1", {{16, 16, 355, 66}, 18}},
              {"RzButton2", {{465, 16, 194, 66}, 24}}});
        rows(QSize(290, 227), "290x227",
             {{"Esci", {{1, 1, 288, 16}, 7}},
              {"VaiIndietro", {{1, 17, 288, 16}, 7}},
              {"Panel1", {{1, 200, 288, 26}, 0}},
              {"CaricaSwf", {{1, 33, 288, 167}, 0}},
              {"RzButton1", {{4, 4, 88, 16}, 4}},
              {"RzButton2", {{116, 4, 48, 16}, 5}}});
    }

    void knownSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        QFETCH(int, points);
        InstallFixture install({{"a.zip"}});
        TForm1& form = shownAt(install, size);
        QCOMPARE(form.Files->size(), size);
        auto* widget = form.findChild<QWidget*>(control);
        QCOMPARE(widget->geometry(), bounds);
        if (points != 0)
            QCOMPARE(controlOf(widget)->fontPoints(), points);
    }

    void installChoiceReachesItsTargetBeforeItsFont_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("target");
        QTest::newRow("579x454") << QSize(design::kWindow.clientSize.width, design::kWindow.clientSize.height)
                                 << test::designedRect(design::kWindow.installa);
        QTest::newRow("1158x908") << QSize(1158, 908) << QRect(689, 16, 435, 48);
        QTest::newRow("290x227") << QSize(290, 227) << QRect(172, 4, 108, 12);
    }

    void installChoiceReachesItsTargetBeforeItsFont()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, target);
        InstallFixture install({.projects = {}});
        // The box's size when its font is scaled decides that font: the smaller of
        // width and height growth from the captured 10 points on 217 x 24.
        TForm1& form = shownAt(install, size);
        const QRect bounds = form.Installa->geometry();
        QCOMPARE(bounds.topLeft(), target.topLeft());
        QCOMPARE(bounds.width(), target.width());
        const int expectedPoints = std::max(1, int(std::min(float(10.0f / 217 * target.width()),
                                                            float(10.0f / 24 * target.height()))));
        QCOMPARE(form.Installa->fontPoints(), expectedPoints);
        QCOMPARE(bounds.height(), form.Installa->heightForFont());
    }

    void listFontFollowsItsIntermediateHeight()
    {
        InstallFixture install({{"a.zip"}});
        TForm1& form = shownAt(install, QSize(1158, 908));
        // Computed while the bars still had their old heights: 789 outer, 785 inside the
        // frame: 18 / 331 x 785 rows, not 18 / 331 x 668.
        QCOMPARE(form.CaricaSwf->itemHeight(), 42);
        QCOMPARE(form.CaricaSwf->fontPoints(), 18);
    }

    void unchangedSizeChangesNothing()
    {
        InstallFixture install({{"a.zip"}});
        TForm1& form = shownAt(install, QSize(1000, 700));
        const Snapshot before = snapshot(form);
        form.Files->resizer().rescale();
        QCOMPARE(snapshot(form).bounds, before.bounds);
        QCOMPARE(snapshot(form).fontHeights, before.fontHeights);
    }

    void zeroHeightAndBackRestoresEveryBound()
    {
        InstallFixture install({{"a.zip"}});
        TForm1& form = shownAt(install, QSize(1158, 908));
        const Snapshot large = snapshot(form);
        form.Files->resize(1158, 0);
        QCOMPARE(form.Esci->height(), 0);
        QCOMPARE(form.RzButton1->height(), 0);
        QCOMPARE(form.Esci->fontPoints(), 1);
        QCOMPARE(form.RzButton2->fontPoints(), 1);
        form.Files->resize(1158, 908);
        QCOMPARE(snapshot(form).bounds, large.bounds);
    }

    void rebuildReadsTheFolderAgainOnlyOnARealChange()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        TForm1& form = shownAt(install, QSize(579, 454));
        FileListBox& list = *form.CaricaSwf;
        list.setCurrentIndex(list.model()->index(1, 0));
        install.touch(QStringLiteral("jclic/c.zip"));

        form.resize(579, 454);
        list.setFontPoints(list.fontPoints());
        list.setItemHeight(list.itemHeight());
        QCOMPARE(list.rowTotal(), 2);
        QCOMPARE(list.selectedFilePath(), install.path("jclic/b.zip"));

        form.resize(1158, 908);
        // Read on a worker: the rows and the selection stay until its rows come back.
        QCOMPARE(list.rowTotal(), 2);
        QCOMPARE(list.selectedFilePath(), install.path("jclic/b.zip"));
        QTRY_COMPARE(list.rowTotal(), 3);
        QCOMPARE(list.selectedFilePath(), std::string());
        QCOMPARE(form.VaiIndietro->caption(), QStringLiteral("2 PROYECTOS"));
    }

    void aNewerReReadSupersedesOneUnderWay()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        TForm1& form = shownAt(install, QSize(579, 454));
        FileListBox& list = *form.CaricaSwf;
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
