// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist.h"

#include "installlayout.h"
#include "projectcount.h"
#include "projectfolder.h"
#include "projectlisting.h"

namespace quintavo {

ProjectList::ProjectList()
    : m_folder(platform::currentFolder())
{
}

void ProjectList::enter(const std::string& path)
{
    m_folder = enterProjectFolder(path);
}

void ProjectList::read()
{
    if (!m_folder.empty())
        platform::enterFolder(m_folder);
    m_rows = listFolderRows(m_folder, m_mask, m_collator, m_rows);
}

std::string ProjectList::pathOf(std::size_t row) const
{
    return joinPath(m_folder, name(row));
}

long long ProjectList::countEntries(std::string_view pattern) const
{
    return countMatchingEntries(m_folder, pattern);
}

} // namespace quintavo
