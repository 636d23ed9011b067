// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folderrows.h"

#include "platform/namecollator.h"

#include <string>
#include <string_view>
#include <utility>

namespace quintavo {

// What a project list holds, whatever shows it: its folder and mask, and the folder's
// rows as last read, in the user's collation order. A front end's list widget only shows
// these rows and asks for the path of the chosen one.
class ProjectList {
public:
    // The list starts on the working folder, until a folder is entered.
    ProjectList();

    const std::string& mask() const { return m_mask; }
    void setMask(std::string mask) { m_mask = std::move(mask); }

    const std::string& folder() const { return m_folder; }

    // Enters `path` as the process's working folder for good and takes it as the list's
    // folder; the rows are read by the next read(). Throws an InOutError, leaving the
    // list on its old folder, when it cannot be entered.
    void enter(const std::string& path);

    // Enters the list's folder again (a failure is ignored) and reads its rows anew; names
    // read before keep their sort keys.
    void read();

    const FolderRows& rows() const { return m_rows; }
    std::size_t size() const { return m_rows.size(); }
    std::string_view name(std::size_t row) const { return m_rows.name(row); }

    // The list's folder joined with a row's name.
    std::string pathOf(std::size_t row) const;

    // Every entry of the folder whose name fits `pattern`, whatever it is.
    long long countEntries(std::string_view pattern) const;

private:
    platform::NameCollator m_collator;
    std::string m_mask = "*";
    std::string m_folder;
    FolderRows m_rows;
};

} // namespace quintavo
