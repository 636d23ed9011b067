// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the launcher's window: each control's role and name, and
// an exit panel it can press.
#include "installfixture.h"

#include "controls/panel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

using namespace quintavo;
using test::InstallFixture;

// Reads the launcher's window through Qt's accessibility interfaces, as assistive software does,
// rather than through the widgets' own getters. One test walks a table of controls and compares
// role and name; the other presses the exit panel by its accessible action and waits for the
// window to go. Each builds its own InstallFixture, while the PATH set before the first test holds
// for the whole run.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing the window might start can be found on this PATH.
        qputenv("PATH", QDir::tempPath().toLocal8Bit() + "/quintavo-no-programs");
    }

    void rolesAndNames()
    {
        // A name with "/field" after it stands for the line edit inside that control. An empty
        // expected name, as for installBar, means the control must report none.
        const struct {
            const char* control;
            QAccessible::Role role;
            QString name;
        } cases[] = {
            {"projectList", QAccessible::List, QStringLiteral("Proyectos")},
            {"banner", QAccessible::StaticText, QStringLiteral("2 PROYECTOS")},
            {"exitPanel", QAccessible::Button, QStringLiteral("SALIR")},
            {"installHint", QAccessible::Button, QStringLiteral("INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN")},
            {"installButton", QAccessible::Button, QStringLiteral("INSTALAR")},
            // Qt on Linux names a combo box by its text; its edit field carries the name.
            {"installerChoice", QAccessible::ComboBox, QStringLiteral("Java para Win XP/Vista")},
            {"installerChoice/field", QAccessible::EditableText, QStringLiteral("Instalador")},
            {"installBar", QAccessible::Pane, QString()},
        };
        InstallFixture install({{"Música.jclic.zip", "b.zip"}});
        install.loadAndShow();
        for (const auto& c : cases) {
            const QString control = QString::fromLatin1(c.control);
            // The lookup takes the text before the first slash: "installerChoice/field" finds
            // "installerChoice", and a name without a slash is used whole.
            QWidget* widget = install.form->findChild<QWidget*>(control.section(u'/', 0, 0));
            QVERIFY2(widget != nullptr, c.control);
            // The edit field comes just after the window's first frame.
            if (control.endsWith(QStringLiteral("/field"))) {
                QTRY_VERIFY(widget->findChild<QLineEdit*>() != nullptr);
                widget = widget->findChild<QLineEdit*>();
            }
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face != nullptr, c.control);
            // The message is built by hand so that a failure tells which control of the table it
            // was.
            QVERIFY2(face->role() == c.role, qPrintable(control + QStringLiteral(": role ") + QString::number(face->role())));
            QVERIFY2(face->text(QAccessible::Name) == c.name,
                     qPrintable(control + QStringLiteral(": named \"") + face->text(QAccessible::Name) + u'"'));
        }
    }

    void onlyTheExitPanelCanBePressed()
    {
        InstallFixture install({.projects = {}});
        MainWindow& form = install.loadAndShow();
        QAccessibleActionInterface* banner = QAccessible::queryAccessibleInterface(form.banner)->actionInterface();
        // Either no action interface or one without a press action will do for the banner.
        QVERIFY(banner == nullptr || !banner->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QAccessibleActionInterface* exit = QAccessible::queryAccessibleInterface(form.exitPanel)->actionInterface();
        QVERIFY(exit != nullptr);
        QCOMPARE(exit->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(form.isVisible());
        // Visibility is polled afterwards, so the test holds whether the press closes the window
        // at once or through the event loop.
        exit->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!form.isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
