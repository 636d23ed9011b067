// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

struct UCollator;

namespace quintavo {

// Orders file names as the user's locale does, letter case ignored: ICU's collation for
// the locale, set up as QCollator sets it up for a case-insensitive comparison. Its sort
// keys are plain bytes, so a list can keep one for each name in a few bytes.
class NameCollator {
public:
    NameCollator();
    explicit NameCollator(const QLocale& locale);
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    // The sort key of a file name's bytes, read as the list shows them. Keys compare
    // byte by byte in the locale's order. Valid until the next call.
    std::string_view sortKey(std::string_view fileName);

    // The collation locale from LC_ALL, LC_COLLATE or LANG, the first one set. "C",
    // "POSIX" or none at all give the Unicode default order (English), not character codes.
    static QLocale userCollationLocale();

private:
    struct Closer {
        void operator()(UCollator* collator) const;
    };

    // Keys of most file names fit in this, so each takes one call to ICU.
    static constexpr std::size_t kUsualKeyRoom = 256;

    std::unique_ptr<UCollator, Closer> m_collator;
    QString m_text;    // the name being keyed, decoded
    std::string m_key; // its key
};

} // namespace quintavo
