// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "core/catalogue/fullstop.h"
#include "core/texts/usertexts.h"

#include <QApplication>
#include <QMessageBox>

namespace quintavo {

// Puts a failure message before the user in an application-modal box. The call runs its own event
// loop and returns only once the box is dismissed, so the caller waits.
void showErrorReport(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts::kApplicationTitle.data(), texts::kApplicationTitle.size()),
                    QString::fromStdString(withFullStop(message)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quintavo
