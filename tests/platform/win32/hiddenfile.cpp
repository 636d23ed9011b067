// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenfile.h"

#include "win32/systempath.h"

#include <windows.h>

#include <stdexcept>

namespace quintavo::test {

// Makes an empty file with the hidden attribute and returns its bare name, not its path.
// CREATE_NEW refuses a name already taken, which ends in the exception like other failures.
std::string makeHiddenFile(const std::string& folder, const std::string& name)
{
    const HANDLE file = CreateFileW(platform::systemPath(folder, name).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot make the file " + name);
    CloseHandle(file);
    return name;
}

} // namespace quintavo::test
