// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratchfolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace quintavo::bench {

// Creates a uniquely named folder on construction, or throws, and deletes the whole tree on
// destruction.
ScratchFolder::ScratchFolder()
{
    const std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error(std::string("cannot make a scratch folder: ") + std::strerror(errno));
    m_path = buffer.data();
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports failure without throwing filesystem_error from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace quintavo::bench
