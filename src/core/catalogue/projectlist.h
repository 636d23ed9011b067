// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/folderrows.h"
#include "core/catalogue/offthreadread.h"
#include "core/catalogue/projectlisting.h"

#include "platform/namecollator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quintavo {

// What taking a re-read's rows did.
struct TakenRows {
    // False for a stale result, which changed nothing.
    bool taken = false;
    // The row the user picked while the re-read ran, among the new rows; -1 when none
    // was picked or that project is gone.
    int selectedRow = -1;
    // The row to show at the top: the project that was there, or the same place when it
    // is gone (within the new rows); -1 when none was given.
    int topRow = -1;
    // The project count differs from the one shown until now.
    bool countChanged = false;
};

// What a project list holds, whatever shows it: its folder and mask, and the folder's
// rows as last read, in the user's collation order. A front end's list widget only shows
// these rows and asks for the path of the chosen one.
class ProjectList {
public:
    // The list starts on the working folder, until a folder is entered.
    ProjectList();

    [[nodiscard]] const std::string& mask() const { return m_mask; }
    void setMask(std::string mask) { m_mask = std::move(mask); }

    [[nodiscard]] const std::string& folder() const { return m_folder; }

    // Enters `path` as the process's working folder for good and takes it as the list's
    // folder; the rows are read by the next read(). Throws an InOutError, leaving the
    // list on its old folder, when it cannot be entered.
    void enter(const std::string& path);

    // Enters the list's folder again (a failure is ignored) and reads its rows and the
    // project count in one listing, on the calling thread: the read before the window
    // shows. Any re-read still running becomes stale.
    void read();
    // As read(), with the rows and the count of `listing`, a listing of this list's
    // folder with its mask made a moment before, in place of listing it again.
    void read(FolderListing listing);

    // A re-read for a worker (see performRead); every earlier request becomes stale.
    [[nodiscard]] ReadRequest requestRead();
    // The result answers the latest request: it is neither stale nor superseded.
    [[nodiscard]] bool isLatest(const ReadResult& result) const { return result.generation == m_generation; }
    // Takes a finished re-read's rows in one step when it answers the latest request;
    // a stale one changes nothing. The selected row (a row of the rows shown until now,
    // or -1) stays on its project wherever it now is; so does the row at the top, given
    // as `topRow`. The count is taken from the same listing as the rows.
    [[nodiscard]] TakenRows accept(ReadResult result, int selectedRow = -1, int topRow = -1);
    // The result holds the rows and the count shown now: taking it changes nothing seen.
    [[nodiscard]] bool showsSame(const ReadResult& result) const { return result.rows == *m_rows && result.count == m_count; }
    // Deals with a result that changes nothing seen, stale or showing the same: true
    // when it did, and the view is to be left alone so that nothing flickers.
    [[nodiscard]] bool tookUnseen(ReadResult& result);
    // A re-read was requested and its rows have not come back yet.
    [[nodiscard]] bool reading() const { return m_acceptedGeneration != m_generation; }

    [[nodiscard]] const FolderRows& rows() const { return *m_rows; }
    [[nodiscard]] std::size_t size() const { return m_rows->size(); }
    [[nodiscard]] std::string_view name(std::size_t row) const { return m_rows->name(row); }

    // The list's folder joined with a row's name.
    [[nodiscard]] std::string pathOf(std::size_t row) const;

    // The banner's count at the last read or re-read taken: every entry of the folder
    // that fits the list's mask, whatever it is.
    [[nodiscard]] long long count() const { return m_count; }

private:
    void take(FolderListing listing);
    // The row holding `name`, looking first at `likely`; -1 when none does.
    [[nodiscard]] int rowNamed(std::string_view name, int likely) const;

    platform::NameCollator m_collator;
    std::string m_mask = "*";
    std::string m_folder;
    // Shared with the re-reads under way, which take the known order from it.
    std::shared_ptr<const FolderRows> m_rows;
    long long m_count = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_acceptedGeneration = 0;
};

} // namespace quintavo
