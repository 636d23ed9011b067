// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quintavo {

// "N PROYECTOS", the same word for every count.
[[nodiscard]] std::string bannerText(long long count);

} // namespace quintavo
