// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QLocale>

#include <string>
#include <unordered_map>
#include <vector>

namespace quintavo {

// Orders file names as the user's locale does, letter case ignored. Sort keys are made
// once per name and kept, so a folder read again costs only the keys of its new names.
class NameCollator {
public:
    NameCollator();
    explicit NameCollator(const QLocale& locale);

    void sort(std::vector<std::string>& names);

    // The collation locale from LC_ALL, LC_COLLATE or LANG, the first one set. "C",
    // "POSIX" or none at all give the Unicode default order (English), not character codes.
    static QLocale userCollationLocale();

private:
    const QCollatorSortKey& keyFor(const std::string& name);

    QCollator m_collator;
    std::unordered_map<std::string, QCollatorSortKey> m_keys;
};

} // namespace quintavo
