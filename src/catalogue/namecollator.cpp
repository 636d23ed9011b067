// SPDX-License-Identifier: GPL-3.0-or-later
#include "namecollator.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace quintavo {

namespace {

// The C locale has no collation of its own: it would order by character codes (and Qt
// ignores the letter case setting in its C sort keys), so it takes the Unicode default
// order instead, which English uses unchanged.
QLocale withCollation(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

// "es_ES.UTF-8" and "ca_ES@valencia" name the locales "es_ES" and "ca_ES".
QString localeName(std::string_view setting)
{
    setting = setting.substr(0, setting.find_first_of(".@"));
    return QString::fromLatin1(setting.data(), static_cast<qsizetype>(setting.size()));
}

} // namespace

NameCollator::NameCollator()
    : NameCollator(userCollationLocale())
{
}

NameCollator::NameCollator(const QLocale& locale)
    : m_collator(withCollation(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

QLocale NameCollator::userCollationLocale()
{
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting == nullptr || *setting == '\0')
            continue;
        const QString name = localeName(setting);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            break;
        return withCollation(QLocale(name));
    }
    return withCollation(QLocale::c());
}

const QCollatorSortKey& NameCollator::keyFor(const std::string& name)
{
    auto found = m_keys.find(name);
    if (found == m_keys.end()) {
        const QString displayName =
            QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        found = m_keys.emplace(name, m_collator.sortKey(displayName)).first;
    }
    return found->second;
}

void NameCollator::sort(std::vector<std::string>& names)
{
    struct Item {
        const QCollatorSortKey* key;
        std::string* name;
    };
    std::vector<Item> items;
    items.reserve(names.size());
    for (auto& name : names)
        items.push_back({&keyFor(name), &name});

    // Names the collation holds equal (two letter cases, two undecodable names) still
    // come out in one order, by their bytes.
    std::sort(items.begin(), items.end(), [](const Item& left, const Item& right) {
        const int order = left.key->compare(*right.key);
        return order != 0 ? order < 0 : *left.name < *right.name;
    });

    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const auto& item : items)
        sorted.push_back(std::move(*item.name));
    names = std::move(sorted);
}

} // namespace quintavo
