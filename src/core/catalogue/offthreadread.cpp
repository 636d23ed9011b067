// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/offthreadread.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectlisting.h"

#include "platform/namecollator.h"
#include "platform/workingfolder.h"

#include <utility>

namespace quintavo {

ReadResult performRead(const ReadRequest& request)
{
    // Entered again as every read does; a folder that cannot be entered is read as gone,
    // with no rows, so its failure has nothing to add.
    if (!request.folder.empty())
        static_cast<void>(platform::enterFolder(request.folder));
    // A collator of its own: a stale worker may still be sorting when the next one starts.
    platform::NameCollator collator;
    const FolderRows none;
    const FolderRows& known = request.known ? *request.known : none;
    FolderListing listing = listFolder(request.folder, request.mask, kProjectMask, collator, known);
    return {request.generation, std::move(listing.rows), listing.count};
}

ReadMailbox::ReadMailbox(std::function<void(ReadResult)> handBack)
    : m_handBack(std::move(handBack))
{
}

void ReadMailbox::deliver(ReadResult result)
{
    const std::lock_guard lock(m_mutex);
    if (m_handBack)
        m_handBack(std::move(result));
}

void ReadMailbox::close()
{
    const std::lock_guard lock(m_mutex);
    m_handBack = nullptr;
}

} // namespace quintavo
