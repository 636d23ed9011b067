// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: its full-stop rule, and the one catch that turns an escaped error into
// the box while the program goes on.
#include "application.h"
#include "errorreport.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace quintavo;

namespace {

// Closes the next error box as soon as it shows, keeping its caption and text.
struct BoxReader {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
    }
};

class Thrower : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("I/O error 5");
        return QObject::event(event);
    }
};

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void escapedErrorIsReportedAndTheProgramGoesOn()
    {
        auto& application = static_cast<Application&>(*QCoreApplication::instance());
        BoxReader reader;
        reader.arm();
        Thrower thrower;
        QEvent event(QEvent::User);
        QCOMPARE(application.notify(&thrower, &event), false);
        QCOMPARE(reader.caption, QStringLiteral("Quintavo 1.0"));
        QCOMPARE(reader.text, QStringLiteral("I/O error 5."));
        QCOMPARE(reader.icon, QMessageBox::Critical);

        // The work runs once, up to its failing step and no further.
        reader.arm();
        QStringList steps;
        const std::function<void()> failingStep = [&steps] {
            steps << QStringLiteral("failing");
            throw std::runtime_error("File not found");
        };
        application.runGuarded([&] {
            steps << QStringLiteral("first");
            failingStep();
            steps << QStringLiteral("after the failing one");
        });
        QCOMPARE(reader.text, QStringLiteral("File not found."));
        QCOMPARE(steps, (QStringList{QStringLiteral("first"), QStringLiteral("failing")}));
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv, QtScalingOff());
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreport.moc"
