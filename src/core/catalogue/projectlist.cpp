// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/projectlist.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectfolder.h"
#include "core/catalogue/projectlisting.h"

#include <algorithm>
#include <utility>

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

// Each read enters the folder again; one that cannot be entered is read as gone, with no
// rows, so its failure has nothing to add.
void ProjectList::read()
{
    if (!m_folder.empty())
        static_cast<void>(platform::enterFolder(m_folder));
    take(listFolder(m_folder, m_mask, m_mask, m_collator, *m_rows));
}

void ProjectList::read(FolderListing listing)
{
    if (!m_folder.empty())
        static_cast<void>(platform::enterFolder(m_folder));
    take(std::move(listing));
}

void ProjectList::take(FolderListing listing)
{
    m_rows = std::make_shared<const FolderRows>(std::move(listing.rows));
    m_count = listing.count;
    m_acceptedGeneration = ++m_generation;
}

ReadRequest ProjectList::requestRead()
{
    return {++m_generation, m_folder, m_mask, m_rows};
}

TakenRows ProjectList::accept(ReadResult result, int selectedRow, int topRow)
{
    if (!isLatest(result))
        return {};
    const std::shared_ptr<const FolderRows> shown = std::exchange(
        m_rows, std::make_shared<const FolderRows>(std::move(result.rows)));
    TakenRows taken{true};
    taken.countChanged = result.count != m_count;
    m_count = result.count;
    m_acceptedGeneration = m_generation;
    const auto wasShown = [&shown](int row) { return row >= 0 && static_cast<std::size_t>(row) < shown->size(); };
    if (wasShown(selectedRow))
        taken.selectedRow = rowNamed(shown->name(static_cast<std::size_t>(selectedRow)), selectedRow);
    if (wasShown(topRow)) {
        taken.topRow = rowNamed(shown->name(static_cast<std::size_t>(topRow)), topRow);
        if (taken.topRow < 0)
            taken.topRow = std::min(topRow, static_cast<int>(size()) - 1);
    }
    return taken;
}

bool ProjectList::tookUnseen(ReadResult& result)
{
    if (!isLatest(result))
        return true;
    if (!showsSame(result))
        return false;
    // The same rows: the view keeps its rows where they are.
    static_cast<void>(accept(std::move(result)));
    return true;
}

int ProjectList::rowNamed(std::string_view name, int likely) const
{
    // A folder read again with the same names keeps their order: the row is likely where
    // it was.
    if (likely >= 0 && static_cast<std::size_t>(likely) < size() && this->name(static_cast<std::size_t>(likely)) == name)
        return likely;
    for (std::size_t row = 0; row < size(); ++row) {
        if (this->name(row) == name)
            return static_cast<int>(row);
    }
    return -1;
}

std::string ProjectList::pathOf(std::size_t row) const
{
    return joinPath(m_folder, name(row));
}

} // namespace quintavo
