// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "apptitle.h"

#include <QApplication>
#include <QMessageBox>

namespace quintavo {

// Reports a failure in a modal box: showErrorReport passes the message through withFullStop, then
// waits in exec() until the box is closed.
QString withFullStop(const QString& message)
{
    // The empty test comes first because back() needs at least one character.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), withFullStop(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quintavo
