// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace quintavo {

// The application icon, drawn at `size` pixels square: an orange set square with a
// triangular opening and a tilted yellow-green square, as packaging/icons/quintavo.svg
// shows it in its 48-unit grid. The window takes it from here, and the packaged PNGs are
// drawn by it, so both stay alike.
QImage drawApplicationIcon(int size);

} // namespace quintavo
