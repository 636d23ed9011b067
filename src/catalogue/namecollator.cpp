// SPDX-License-Identifier: GPL-3.0-or-later
#include "namecollator.h"

#include "filenametext.h"

#include <unicode/ucol.h>

#include <cstdlib>

namespace quintavo {

namespace {

// The C locale has no collation of its own: it would order by character codes, so it
// takes the Unicode default order instead, which English uses unchanged.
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

// The settings QCollator gives ICU for a case-insensitive comparison, so both order alike.
UCollator* openCollator(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().replace(u'-', u'_').toLatin1();
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

} // namespace

void NameCollator::Closer::operator()(UCollator* collator) const
{
    ucol_close(collator);
}

NameCollator::NameCollator()
    : NameCollator(userCollationLocale())
{
}

NameCollator::NameCollator(const QLocale& locale)
    : m_collator(openCollator(withCollation(locale)))
    , m_key(kUsualKeyRoom, '\0')
{
}

NameCollator::~NameCollator() = default;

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

std::string_view NameCollator::sortKey(std::string_view fileName)
{
    // Without ICU's data the names keep their byte order.
    if (!m_collator)
        return fileName;
    decodeFileName(fileName, m_text);
    const auto* text = reinterpret_cast<const UChar*>(m_text.utf16());
    const auto length = static_cast<int32_t>(m_text.size());
    for (;;) {
        const int32_t size = ucol_getSortKey(m_collator.get(), text, length,
                                             reinterpret_cast<uint8_t*>(m_key.data()),
                                             static_cast<int32_t>(m_key.size()));
        if (size <= static_cast<int32_t>(m_key.size())) {
            // The key's closing zero byte is left out: keys never hold one otherwise.
            return std::string_view(m_key.data(), size > 0 ? static_cast<std::size_t>(size - 1) : 0);
        }
        m_key.resize(static_cast<std::size_t>(size));
    }
}

} // namespace quintavo
