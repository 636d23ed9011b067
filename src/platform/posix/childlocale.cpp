// SPDX-License-Identifier: GPL-3.0-or-later
#include "childlocale.h"

#include <algorithm>

namespace quintavo {

namespace {

bool setsVariable(std::string_view entry, std::string_view name)
{
    return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
}

// An empty value counts as unset, as the C library reads it.
bool isSet(const std::vector<std::string>& environment, std::string_view name)
{
    return std::any_of(environment.begin(), environment.end(), [name](const std::string& entry) {
        return setsVariable(entry, name) && entry.size() > name.size() + 1;
    });
}

} // namespace

std::vector<std::string> childEnvironment(std::vector<std::string> environment, bool launcherIsUtf8)
{
    if (launcherIsUtf8)
        return environment;
    const std::string_view name = isSet(environment, "LC_ALL") ? "LC_ALL" : "LC_CTYPE";
    std::erase_if(environment, [name](const std::string& entry) { return setsVariable(entry, name); });
    environment.push_back(std::string(name) + "=" + std::string(kChildUtf8Locale));
    return environment;
}

} // namespace quintavo
