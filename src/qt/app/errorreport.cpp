// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "core/catalogue/fullstop.h"
#include "core/layout/designedlayout.h"

#include <QApplication>
#include <QMessageBox>

namespace quintavo {

void showErrorReport(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(layout::design::kApplicationTitle.data(), layout::design::kApplicationTitle.size()),
                    QString::fromStdString(withFullStop(message)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quintavo
