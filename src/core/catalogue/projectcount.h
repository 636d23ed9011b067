// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quintavo {

// Every entry of `folder` whose name fits a pattern of `mask`, whatever it is (hidden
// files, folders, sockets, dangling links alike), each once; 0 when the folder cannot be
// read.
long long countMatchingEntries(const std::string& folder, std::string_view mask);

// "N PROYECTOS", the same word for every count.
std::string bannerText(long long count);

} // namespace quintavo
