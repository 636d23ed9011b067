// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/folderrows.h"

#include "platform/namecollator.h"

#include <string>
#include <utility>
#include <vector>

namespace quintavo::test {

// The names of `rows`, in their order.
inline std::vector<std::string> namesOf(const FolderRows& rows)
{
    std::vector<std::string> names;
    for (std::size_t row = 0; row < rows.size(); ++row)
        names.emplace_back(rows.name(row));
    return names;
}

// `names` made into rows by `collator`, with the keys of `known` kept.
inline FolderRows rowsOf(platform::NameCollator& collator, const std::vector<std::string>& names, const FolderRows& known = {})
{
    FolderRowsBuilder builder(collator, known);
    for (const auto& name : names)
        builder.add(name);
    return std::move(builder).finish();
}

} // namespace quintavo::test
