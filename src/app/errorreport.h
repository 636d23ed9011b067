// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quintavo {

// A message gains a full stop when it is not empty and its last character comes after
// "." in code order: one ending in a letter or digit gains one; one ending in ".", "!",
// ")" or a blank does not.
QString withFullStop(const QString& message);

// The one box in which the launcher reports a failure: the application title, the
// message with its full stop, the stop icon and one OK button; modal.
void showErrorReport(const QString& message);

} // namespace quintavo
