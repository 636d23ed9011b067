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

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing the window might start can be found on this PATH.
        qputenv("PATH", QDir::tempPath().toLocal8Bit() + "/quintavo-no-programs");
    }

    void rolesAndNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("project list") << "CaricaSwf" << QAccessible::List << "Proyectos";
        QTest::newRow("count banner") << "VaiIndietro" << QAccessible::StaticText << "2 PROYECTOS";
        QTest::newRow("exit panel") << "Esci" << QAccessible::Button << "SALIR";
        QTest::newRow("hint button") << "RzButton1" << QAccessible::Button
                                     << "INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN";
        QTest::newRow("install button") << "RzButton2" << QAccessible::Button << "INSTALAR";
        // Qt on Linux names a combo box by its text; its edit field carries the name.
        QTest::newRow("install choice") << "Installa" << QAccessible::ComboBox << "Java para Win XP/Vista";
        QTest::newRow("install choice's field") << "Installa/field" << QAccessible::EditableText << "Instalador";
        QTest::newRow("bottom bar") << "Panel1" << QAccessible::Pane << "";
    }

    void rolesAndNames()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        InstallFixture install({{"Música.jclic.zip", "b.zip"}});
        install.loadAndShow();
        QWidget* widget = install.form->findChild<QWidget*>(control.section(u'/', 0, 0));
        QVERIFY(widget != nullptr);
        // The edit field comes just after the window's first frame.
        if (control.endsWith(QStringLiteral("/field"))) {
            QTRY_VERIFY(widget->findChild<QLineEdit*>() != nullptr);
            widget = widget->findChild<QLineEdit*>();
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void onlyTheExitPanelCanBePressed()
    {
        InstallFixture install({.projects = {}});
        TForm1& form = install.loadAndShow();
        QAccessibleActionInterface* banner = QAccessible::queryAccessibleInterface(form.VaiIndietro)->actionInterface();
        QVERIFY(banner == nullptr || !banner->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QAccessibleActionInterface* exit = QAccessible::queryAccessibleInterface(form.Esci)->actionInterface();
        QVERIFY(exit != nullptr);
        QCOMPARE(exit->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(form.isVisible());
        exit->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!form.isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
