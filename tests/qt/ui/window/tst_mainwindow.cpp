// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's window on the offscreen platform: its designed layout, the catalogue
// and launch wiring, focus and keyboard, and the cursor.
#include "installfixture.h"
#include "jclicstart.h"

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "programstarter.h"
#include "resizer/resizerpanel.h"

#include "core/catalogue/projectfolder.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

using namespace quintavo;
using test::InstallFixture;

namespace {

using Starts = std::vector<std::vector<std::string>>;

// Records every start the window asks for, programs and URLs.
class StartRecorder {
public:
    // Both lambdas hold `this` with no context object, so the connections last as long as the
    // form's program starter. The recorder must therefore stay where it was built, and nothing may
    // ask for a start once it is gone. Build it before the action under test, since earlier
    // requests are not seen.
    explicit StartRecorder(MainWindow& form)
    {
        // Only the command's arguments are kept, in the order of the requests, so a test can
        // compare the whole sequence at once, repeats included.
        QObject::connect(&form.programStarter(), &ProgramStarter::startRequested,
                         [this](const platform::ProgramCommand& command) { starts.push_back(command.arguments); });
        QObject::connect(&form.programStarter(), &ProgramStarter::urlOpenRequested,
                         [this](const std::string& url) { urls << QString::fromStdString(url); });
    }
    Starts starts;
    QStringList urls; // the browser opened on each
};

// JClic's start for `project`, the archive's path written out from the install folder.
std::vector<std::string> javaStart(const InstallFixture& install, const std::string& project)
{
    std::vector<std::string> start{"java"};
    // `path("")` is the install folder with its closing slash. The program's name is already in
    // front, so the result lines up with the arguments StartRecorder keeps.
    for (std::string& argument : test::jclicArguments(install.path(""), project))
        start.push_back(std::move(argument));
    return start;
}

// Reads the rows from the model in display order, so a comparison with a list of names checks the
// sorting as well as the filter.
QStringList rowNames(const FileListBox& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 0).data().toString();
    return names;
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. The row has to be in view: the centre of one scrolled away would lie outside the
// viewport.
void clickRow(FileListBox& list, int row)
{
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}


} // namespace

// Each test builds a temporary install folder and a new window on it, acts by mouse, keys or
// direct calls, then compares what the window shows or what StartRecorder gathered. Most use
// loadAndShow; those that look at the state before the first frame, or need no visible window,
// call loadInstallFolder themselves. A function ending in _data supplies the rows for the test it
// is named after.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The test that needs a java on the PATH swaps this value
    // out and puts it back itself.
    void initTestCase()
    {
        // No program may really start from these tests: nothing is found on this PATH.
        qputenv("PATH", QDir::tempPath().toLocal8Bit() + "/quintavo-no-programs");
    }

    void designedLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("points");
        // Left, top, width, height within the parent, and the font's points, as designed.
        QTest::newRow("exitPanel") << "exitPanel" << QRect(1, 1, 577, 32) << 16;
        // The four bands stack without gaps: tops at 1, 1 + 32 = 33, 33 + 32 = 65 and 65 + 335 =
        // 400, the last ending at 400 + 53 = 453, one pixel above the window's bottom edge. A new
        // height for one band moves every band below it.
        QTest::newRow("banner") << "banner" << QRect(1, 33, 577, 32) << 16;
        QTest::newRow("projectList") << "projectList" << QRect(1, 65, 577, 335) << 9;
        QTest::newRow("installBar") << "installBar" << QRect(1, 400, 577, 53) << 16;
        QTest::newRow("installHint") << "installHint" << QRect(8, 8, 177, 33) << 9;
        QTest::newRow("installButton") << "installButton" << QRect(232, 8, 97, 33) << 12;
        QTest::newRow("installerChoice") << "installerChoice" << QRect(344, 8, 217, 24) << 10;
    }

    void designedLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        QFETCH(int, points);
        InstallFixture install({{"a.zip"}});
        install.loadAndShow();
        QCOMPARE(install.form->size(), QSize(579, 454));
        auto* widget = install.form->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), bounds);
        QCOMPARE(controlOf(widget)->fontPoints(), points);
        QCOMPARE(install.form->contentPanel->geometry(), QRect(0, 0, 579, 454));
    }

    void textsAndCaption()
    {
        // Three names are listed but four are counted. Of the names left out of the list, only
        // .h.zip ends like the listed ones; it starts with a dot. Endings match in any case, as
        // A.ZIP and c.Zip show.
        InstallFixture install({{"b.zip", "A.ZIP", "c.Zip", "notes.txt", "a.zip.bak", ".h.zip"}});
        MainWindow& form = *install.form;
        // The caption the window is designed with, still there because the folder has not been
        // read yet.
        QCOMPARE(form.banner->caption(), QStringLiteral("50 PROYECTOS"));
        install.loadAndShow();
        QCOMPARE(form.banner->caption(), QStringLiteral("4 PROYECTOS"));
        QCOMPARE(rowNames(*form.projectList), QStringList({"A.ZIP", "b.zip", "c.Zip"}));
        QCOMPARE(form.exitPanel->caption(), QStringLiteral("SALIR"));
        QCOMPARE(form.installHint->text(), QStringLiteral("INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN"));
        QCOMPARE(form.installButton->text(), QStringLiteral("INSTALAR"));
        QCOMPARE(form.installerChoice->currentText(), QStringLiteral("Java para Win XP/Vista"));
        QCOMPARE(form.installerChoice->count(), 3);
        QCOMPARE(form.installerChoice->itemText(2), QStringLiteral("JClic Author"));
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Quintavo 1.0   ")));
        // Loading selects no row, and an empty path is how the list says so.
        QCOMPARE(form.projectList->selectedFilePath(), std::string());
        QCOMPARE(form.projectList->folder(), install.path("jclic"));
    }

    void missingProjectFolderLeavesTheDesign()
    {
        // The cursor file is present on purpose: that cursor 1 is still unset at the end shows
        // that the missing project folder stops the loading before the cursor is taken up.
        InstallFixture install({.projects = {}, .projectFolder = false, .cursorFile = true});
        // The current directory belongs to the whole process, so a failed load has to leave it as
        // it was; the list's folder must stay on it too.
        const QString before = QDir::currentPath();
        MainWindow& form = *install.form;
        try {
            form.loadInstallFolder();
            QFAIL("no error for a missing project folder");
        } catch (const InOutError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("File not found"));
        }
        QCOMPARE(form.banner->caption(), QStringLiteral("50 PROYECTOS"));
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(QString::fromStdString(form.projectList->folder()), before);
        QCOMPARE(form.installHint->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(install.cursors.has(1), false);
    }

    void clicksAndKeysStartJClicOnTheChosenProject()
    {
        // The rows sort as A.ZIP, b.zip, c.Zip. Five inputs give four starts: two clicks on row 1
        // start b.zip twice, Up moves to A.ZIP, the second Up moves nothing, and End goes to
        // c.Zip.
        InstallFixture install({{"b.zip", "A.ZIP", "c.Zip"}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        FileListBox& list = *form.projectList;
        const std::string folder = install.path("jclic/");

        clickRow(list, 1);
        // A click on the row already selected starts its project again, unlike a key that leaves
        // the selection where it is.
        clickRow(list, 1);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Up);
        QTest::keyClick(&list, Qt::Key_Up); // already on the first row: no move, no start
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(recorder.starts, Starts({javaStart(install, folder + "b.zip"), javaStart(install, folder + "b.zip"),
                                          javaStart(install, folder + "A.ZIP"), javaStart(install, folder + "c.Zip")}));
        QCOMPARE(form.session().currentProject, folder + "c.Zip");
        // `folder` ends in a slash and currentPath() does not, hence the one added. By now the
        // process works from inside the project folder.
        QCOMPARE(QDir::currentPath().toStdString() + "/", folder);
    }

    // A double click on a row comes as a press, a release, a double click and a release:
    // the row is chosen twice.
    void doubleClickChoosesTheRowTwice()
    {
        InstallFixture install({{"a.zip", "b.zip"}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        QWidget* rows = form.projectList->viewport();
        const QPoint at = form.projectList->visualRect(form.projectList->model()->index(1, 0)).center();
        // `held` is the set of buttons down once the event has happened: the left one after a
        // press or double click, none after a release. The button that caused the event is the
        // left one in all four.
        for (const auto& [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QMouseEvent event(type, at, rows->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            // sendEvent returns only after the event is handled, so the list has seen all four, in
            // this order, when the starts are compared.
            QApplication::sendEvent(rows, &event);
        }
        const std::string chosen = install.path("jclic/b.zip");
        QCOMPARE(recorder.starts, Starts({javaStart(install, chosen), javaStart(install, chosen)}));
    }

    // Letters typed at once make one prefix: each move to the next row starting with it
    // starts JClic on that row; a prefix no row starts with leaves the selection.
    void typingChoosesTheRowStartingWithWhatWasTyped()
    {
        // Sorted without regard to case the rows are Animales, casa, Colores, numeros. "c" moves
        // to casa.zip, "cO" to Colores.zip because the typed case is ignored too, and "cOx"
        // matches nothing, so the third letter starts nothing.
        InstallFixture install({{"Colores.zip", "casa.zip", "Animales.zip", "numeros.zip"}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.projectList->setFocus();
        QTest::keyClicks(form.projectList, QStringLiteral("cOx"));
        const std::string folder = install.path("jclic/");
        QCOMPARE(recorder.starts, Starts({javaStart(install, folder + "casa.zip"), javaStart(install, folder + "Colores.zip")}));
        QCOMPARE(form.projectList->selectedFilePath(), folder + "Colores.zip");
    }

    // No java on this PATH: with JClic's HTML5 player installed, choices go to the browser
    // player. The first opens its page; while no page has asked for the choices yet,
    // later ones wait for that page rather than open another. JClic is never started.
    void withoutJavaTheChoiceOpensTheBrowserPlayer()
    {
        InstallFixture install({{"one.jclic.zip", "two.jclic.zip"}});
        // The folder has to be made first, as touch() only opens the file for writing and creates
        // no folders. An empty script file is enough for the player to count as installed.
        QDir(QString::fromStdString(install.path(""))).mkdir(QStringLiteral("player"));
        install.touch(QStringLiteral("player/jclic.min.js"));
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.projectList->setFocus();
        QTest::keyClick(form.projectList, Qt::Key_Down);
        QTest::keyClick(form.projectList, Qt::Key_Down);
        QVERIFY(recorder.starts.empty());
        QCOMPARE(recorder.urls.size(), 1);
        // Port and path are left open: the pattern asks for a page on the loopback address, some
        // port number, and a path of exactly 32 lower-case hexadecimal digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+/[0-9a-f]{32}/$")).match(recorder.urls[0]).hasMatch(),
                 qPrintable(recorder.urls[0]));
    }

    // Java is found but JClic's archive is missing: the browser player too. With the
    // archive there, JClic's command as always, the player's files notwithstanding.
    void withJavaButNoArchiveTheChoiceOpensTheBrowserPlayer()
    {
        QTemporaryDir bin;
        QFile java(bin.filePath(QStringLiteral("java")));
        QVERIFY(java.open(QIODevice::WriteOnly));
        java.write("#!/bin/sh\n");
        java.close();
        // The owner's execute permission is what lets a search of the PATH take this file for a
        // program.
        java.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray noPrograms = qgetenv("PATH");
        // PATH now holds this one folder, so java is the only program that can be found there.
        qputenv("PATH", QFile::encodeName(bin.path()));
        InstallFixture install({{"one.jclic.zip", "two.jclic.zip"}});
        QDir(QString::fromStdString(install.path(""))).mkpath(QStringLiteral("player"));
        QDir(QString::fromStdString(install.path(""))).mkpath(QStringLiteral("jar"));
        install.touch(QStringLiteral("player/jclic.min.js"));
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.projectList->setFocus();
        QTest::keyClick(form.projectList, Qt::Key_Down);
        // The results are kept in variables and checked later: a failed check returns from the
        // test at once, which here would leave the changed PATH to the tests that follow.
        const qsizetype openedWithoutArchive = recorder.urls.size();
        const bool startedWithoutArchive = !recorder.starts.empty();
        // The archive appears while the window is open, so the next choice has to look for it
        // again rather than rely on what the first one found.
        install.touch(QStringLiteral("jar/jclic.jar"));
        QTest::keyClick(form.projectList, Qt::Key_End);
        qputenv("PATH", noPrograms);
        QCOMPARE(openedWithoutArchive, 1);
        QVERIFY(!startedWithoutArchive);
        // Still the one page from the first choice: the second went to JClic and opened none.
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.starts, Starts({javaStart(install, form.session().currentProject)}));
    }

    // Without the player's files, a choice without Java starts JClic's command as it always
    // did: the start fails, silently.
    void withoutJavaOrPlayerTheChoiceStartsJClicAsBefore()
    {
        InstallFixture install({{"one.jclic.zip"}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.projectList->setFocus();
        QTest::keyClick(form.projectList, Qt::Key_Down);
        // The request is recorded even though no java can be found, because the starter announces
        // it whether or not a program comes of it.
        QCOMPARE(recorder.starts, Starts({javaStart(install, form.session().currentProject)}));
        QVERIFY(recorder.urls.isEmpty());
    }

    // With nothing selected yet, the first key that moves the selection picks a row and
    // starts JClic on it, as any other move does.
    void firstKeySelectsARow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("project");
        // The rows sort as A.ZIP, b.zip, c.Zip, so Down and Home both land on the first and End on
        // the last.
        QTest::newRow("Down") << int(Qt::Key_Down) << "A.ZIP";
        QTest::newRow("End") << int(Qt::Key_End) << "c.Zip";
        QTest::newRow("Home") << int(Qt::Key_Home) << "A.ZIP";
    }

    void firstKeySelectsARow()
    {
        QFETCH(int, key);
        QFETCH(QString, project);
        InstallFixture install({{"b.zip", "A.ZIP", "c.Zip"}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.projectList->setFocus();
        QTest::keyClick(form.projectList, static_cast<Qt::Key>(key));
        const std::string chosen = install.path("jclic/") + project.toStdString();
        QCOMPARE(recorder.starts, Starts({javaStart(install, chosen)}));
        QCOMPARE(form.projectList->selectedFilePath(), chosen);
        QCOMPARE(form.session().currentProject, chosen);
    }

    void clickWithoutSelectionStartsWithTheCurrentProject()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = *install.form;
        form.loadInstallFolder();
        StartRecorder recorder(form);
        // The handler is called directly because a click or a key would select a row first.
        // Without a selection it uses the session's current project, which is still empty here, so
        // the expected command is the one for an empty project.
        form.onProjectChosen();
        QCOMPARE(recorder.starts, Starts({javaStart(install, "")}));
    }

    void installChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("installer");
        // An empty installer column means that nothing may start. The text has to match an entry
        // exactly: "JClic Author" starts its installer, while the same words in lower case or with
        // a blank at the end do not.
        QTest::newRow("initial") << "Java para Win XP/Vista" << "install/java_xp.exe";
        QTest::newRow("98") << "Java para Win 98" << "install/jre-1_5_0_20-windows-i586-p-s.exe";
        QTest::newRow("author") << "JClic Author" << "install/jclicauthor.exe";
        QTest::newRow("other case") << "jclic author" << "";
        QTest::newRow("trailing blank") << "JClic Author " << "";
        QTest::newRow("empty") << "" << "";
    }

    void installChoice()
    {
        QFETCH(QString, text);
        QFETCH(QString, installer);
        InstallFixture install({.projects = {}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.installerChoice->setFocus();
        // The field must exist by now; it comes after the first frame or when the box gets the
        // focus. Selecting everything makes the typed text replace the initial choice instead of
        // adding to it.
        form.installerChoice->lineEdit()->selectAll();
        QTest::keyClicks(form.installerChoice->lineEdit(), text);
        // An empty text types no key at all, so the selected text is deleted by hand.
        if (text.isEmpty())
            QTest::keyClick(form.installerChoice->lineEdit(), Qt::Key_Delete);
        // Guards against completion: if the box turned "jclic author" into its own entry "JClic
        // Author", an installer would start where none is expected.
        QCOMPARE(form.installerChoice->currentText(), text);
        QTest::mouseClick(form.installButton, Qt::LeftButton);
        // One command with a single argument, the installer's full path under the install folder.
        const Starts expected = installer.isEmpty() ? Starts{} : Starts{{install.path(installer.toStdString())}};
        QCOMPARE(recorder.starts, expected);
        QCOMPARE(form.installButton->hasFocus(), true);
    }

    // The install choice draws its text itself until its edit field is made: the frame
    // the window first shows must not change when the field comes.
    void installChoiceLooksTheSameBeforeItsField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        const int designed = 217;
        QTest::newRow("designed") << designed << "Java para Win XP/Vista";
        QTest::newRow("another choice") << designed << "JClic Author";
        // 217 / 2 gives 108 in whole pixels, which makes the text overflow, so the way it is cut
        // off has to agree as well.
        QTest::newRow("too long for the field") << designed / 2 << "Java para Win XP/Vista";
    }

    void installChoiceLooksTheSameBeforeItsField()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        InstallFixture install({.projects = {}});
        MainWindow& form = *install.form;
        form.loadInstallFolder();
        // Shown without waiting for the window to be exposed: waiting would run the event loop and
        // let the edit field come before the first picture is taken.
        form.show();
        QVERIFY(form.installerChoice->lineEdit() == nullptr);
        form.installerChoice->resize(width, form.installerChoice->height());
        form.installerChoice->setCurrentText(text);
        const QImage before = form.installerChoice->grab().toImage();
        // Checked again after the grab, since painting the box must not make the field; otherwise
        // `before` might not show the box's own drawing.
        QVERIFY(form.installerChoice->lineEdit() == nullptr);
        // Makes the field at once, so the two pictures differ only in who draws the text. It has
        // to take over the text set above, not the initial choice.
        form.installerChoice->editField();
        QCOMPARE(form.installerChoice->lineEdit()->text(), text);
        QCOMPARE(form.installerChoice->grab().toImage(), before);
    }

    void installChoiceFieldComesOnceShownOrReached_data()
    {
        QTest::addColumn<QString>("reach");
        QTest::newRow("shown") << "shown";
        QTest::newRow("focus") << "focus";
        QTest::newRow("pointer") << "pointer";
    }

    void installChoiceFieldComesOnceShownOrReached()
    {
        QFETCH(QString, reach);
        InstallFixture install({.projects = {}});
        MainWindow& form = *install.form;
        form.loadInstallFolder();
        QVERIFY(form.installerChoice->lineEdit() == nullptr);
        if (reach == "shown") {
            form.show();
            // Polled, because the field comes only when the event loop runs after show().
            QTRY_VERIFY(form.installerChoice->lineEdit() != nullptr);
        } else {
            // Before any frame, so only reaching the box can have made the field.
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
            // The window is never shown on this path; the event goes straight to the box. The cast
            // gives both branches the common type QEvent*, as the two event classes do not convert
            // to each other.
            QApplication::sendEvent(form.installerChoice, reach == "focus" ? static_cast<QEvent*>(&focus) : &enter);
            QVERIFY(form.installerChoice->lineEdit() != nullptr);
        }
        // However the field came about, it must end up with the same length limit, accessible name
        // and cursor.
        QCOMPARE(form.installerChoice->lineEdit()->maxLength(), 255);
        QCOMPARE(form.installerChoice->lineEdit()->accessibleName(), QStringLiteral("Instalador"));
        QCOMPARE(form.installerChoice->lineEdit()->cursor().shape(), Qt::IBeamCursor);
    }

    void installButtonKeys()
    {
        InstallFixture install({.projects = {}});
        MainWindow& form = install.loadAndShow();
        StartRecorder recorder(form);
        form.installButton->setFocus();
        // Of the five presses three start the installer: Return, Enter on the keypad, and Space.
        // Return with Shift and Space with Alt must do nothing.
        QTest::keyClick(form.installButton, Qt::Key_Return);
        QTest::keyClick(form.installButton, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(form.installButton, Qt::Key_Space);
        QTest::keyClick(form.installButton, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(form.installButton, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(recorder.starts.size(), std::size_t(3));
        // The hint button has no handler of its own.
        QTest::mouseClick(form.installHint, Qt::LeftButton);
        QCOMPARE(recorder.starts.size(), std::size_t(3));
        QVERIFY(form.installHint->hasFocus());
    }

    void tabAndArrowFocus()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = install.loadAndShow();
        form.activateWindow();
        // Activation arrives through the event loop, so the focus is waited for. The list gets it
        // on the window's first activation, and the Tab cycle below counts from there.
        QTRY_VERIFY(form.projectList->hasFocus());

        const std::vector<QWidget*> cycle{form.installHint, form.installButton, form.installerChoice, form.projectList};
        for (QWidget* next : cycle) {
            // Each key goes to whichever widget has the focus, so one wrong step fails at that
            // step. After the fourth Tab the cycle is back at the list; the exit panel and the
            // banner are not part of it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(next->hasFocus());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(form.installerChoice->hasFocus());

        // Arrows move only among the three controls of the install bar: Right and Down go forward,
        // Left and Up go back. Left from the hint wraps round to the choice and does not reach the
        // list.
        form.installHint->setFocus();
        QTest::keyClick(form.installHint, Qt::Key_Right);
        QVERIFY(form.installButton->hasFocus());
        QTest::keyClick(form.installButton, Qt::Key_Down);
        QVERIFY(form.installerChoice->hasFocus());
        form.installHint->setFocus();
        QTest::keyClick(form.installHint, Qt::Key_Left);
        QVERIFY(form.installerChoice->hasFocus());
        form.installButton->setFocus();
        QTest::keyClick(form.installButton, Qt::Key_Up);
        QVERIFY(form.installHint->hasFocus());
    }

    // Activated again, the window gives the focus back to the control that had it, not to
    // the list as on its first activation.
    void reactivationKeepsTheFocusWhereItWas()
    {
        InstallFixture install({{"a.zip"}});
        MainWindow& form = install.loadAndShow();
        form.activateWindow();
        QTRY_VERIFY(form.projectList->hasFocus());
        // Moved off the list first; otherwise a window that always focused its list would pass
        // too.
        form.installButton->setFocus();

        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        // The window must really have lost its activation, or activating it again would change
        // nothing and the last check would prove little.
        QTRY_VERIFY(!form.isActiveWindow());
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        QVERIFY(form.installButton->hasFocus());
    }

    // With the cursor file, the window and seven of its controls show its cursor; the
    // content panel and the list's scroll bar keep the arrow. Without it, all do.
    void cursorOfEightControls_data()
    {
        QTest::addColumn<bool>("cursorFile");
        QTest::addColumn<int>("shape");
        // BitmapCursor is the shape Qt reports for a cursor made from an image, so the test tells
        // a custom cursor from the arrow but does not compare pictures.
        QTest::newRow("cursor file") << true << int(Qt::BitmapCursor);
        QTest::newRow("no cursor file") << false << int(Qt::ArrowCursor);
    }

    void cursorOfEightControls()
    {
        QFETCH(bool, cursorFile);
        QFETCH(int, shape);
        InstallFixture install({.projects = {"a.zip"}, .projectFolder = true, .cursorFile = cursorFile});
        MainWindow& form = *install.form;
        form.loadInstallFolder();
        // Number 1 is the entry the loaded file fills; without the file it stays unset and the
        // controls get the table's arrow.
        QCOMPARE(install.cursors.has(1), cursorFile);
        for (QWidget* widget : std::initializer_list<QWidget*>{&form, form.exitPanel, form.installBar, form.installHint,
                                                               form.installerChoice, form.installButton, form.projectList,
                                                               form.banner})
            QCOMPARE(int(widget->cursor().shape()), shape);
        QCOMPARE(form.contentPanel->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form.projectList->verticalScrollBar()->cursor().shape(), Qt::ArrowCursor);
    }

    void exitPanelCloses()
    {
        InstallFixture install({.projects = {}});
        MainWindow& form = install.loadAndShow();
        // The banner is clicked first to show that the exit panel alone closes the window.
        QTest::mouseClick(form.banner, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QTest::mouseClick(form.exitPanel, Qt::LeftButton);
        // Not polled: the window has to be hidden by the time the click returns.
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
