// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// The one box in which the launcher reports a failure: the application title, the
// message (UTF-8) with its full stop, the stop icon and one OK button; modal.
void showErrorReport(const std::string& message);

} // namespace quintavo
