// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenfile.h"

#include <fstream>
#include <stdexcept>

namespace quintavo::test {

// Hides by a leading dot: "a.zip" is made as ".a.zip", and that name, without the folder, is what
// comes back.
std::string makeHiddenFile(const std::string& folder, const std::string& name)
{
    const std::string hidden = "." + name;
    if (!std::ofstream(folder + "/" + hidden).put('x'))
        throw std::runtime_error("cannot make the file " + hidden);
    return hidden;
}

} // namespace quintavo::test
