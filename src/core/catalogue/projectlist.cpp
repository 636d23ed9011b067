// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectlist.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectfolder.h"
#include "core/catalogue/projectlisting.h"

namespace quintavo {

ProjectList::ProjectList()
    : m_folder(platform::currentFolder())
    , m_rows(std::make_shared<const FolderRows>())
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
    FolderListing listing = listFolder(m_folder, m_mask, kProjectMask, m_collator, *m_rows);
    m_rows = std::make_shared<const FolderRows>(std::move(listing.rows));
    m_count = listing.count;
    m_acceptedGeneration = ++m_generation;
}

ReadRequest ProjectList::requestRead()
{
    return {++m_generation, m_folder, m_mask, m_rows};
}

bool ProjectList::accept(ReadResult result)
{
    if (!isLatest(result))
        return false;
    m_rows = std::make_shared<const FolderRows>(std::move(result.rows));
    m_acceptedGeneration = m_generation;
    return true;
}

std::string ProjectList::pathOf(std::size_t row) const
{
    return joinPath(m_folder, name(row));
}

} // namespace quintavo
