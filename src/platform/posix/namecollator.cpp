// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/namecollator.h"

#include "posix/collationlocale.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <vector>

namespace quintavo::platform {

namespace {

// The C locale has no collation of its own: it would order by character codes, so it
// takes the Unicode default order instead, which English uses unchanged.
constexpr std::string_view kDefaultOrderLocale = "en";

// Keys of most file names fit in this, so each takes one call to ICU.
constexpr std::size_t kUsualKeyRoom = 256;

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// The settings QCollator gives ICU for a case-insensitive comparison, so both order alike.
UCollator* openCollator(std::string_view localeName)
{
    std::string name(localeName);
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(name.c_str(), &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

} // namespace

std::string userCollationLocale()
{
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting == nullptr || *setting == '\0')
            continue;
        const std::string_view value(setting);
        const std::string name(value.substr(0, value.find_first_of(".@")));
        if (name == "C" || name == "POSIX" || name.empty())
            break;
        return name;
    }
    return std::string(kDefaultOrderLocale);
}

struct NameCollator::Engine {
    std::unique_ptr<UCollator, CollatorCloser> collator;
    std::vector<UChar> text; // the name being keyed, decoded
    std::string key;         // its key
};

NameCollator::NameCollator()
    : NameCollator(userCollationLocale())
{
}

NameCollator::NameCollator(std::string_view localeName)
    : m_engine(std::make_unique<Engine>())
{
    m_engine->collator.reset(openCollator(localeName));
    m_engine->key.resize(kUsualKeyRoom);
    m_engine->text.resize(kUsualKeyRoom);
}

NameCollator::~NameCollator() = default;

std::string_view NameCollator::sortKey(std::string_view fileName)
{
    Engine& engine = *m_engine;
    // Without ICU's data the names keep their byte order.
    if (!engine.collator)
        return fileName;
    // A broken sequence reads as U+FFFD, as the list shows it. A UTF-8 name never takes
    // more UTF-16 units than it has bytes.
    if (engine.text.size() < fileName.size())
        engine.text.resize(fileName.size());
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(engine.text.data(), static_cast<int32_t>(engine.text.size()), &length, fileName.data(),
                         static_cast<int32_t>(fileName.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return fileName;
    std::string& key = engine.key;
    for (;;) {
        const int32_t size = ucol_getSortKey(engine.collator.get(), engine.text.data(), length,
                                             reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
        if (size <= static_cast<int32_t>(key.size())) {
            // The key's closing zero byte is left out: keys never hold one otherwise.
            return std::string_view(key.data(), size > 0 ? static_cast<std::size_t>(size - 1) : 0);
        }
        key.resize(static_cast<std::size_t>(size));
    }
}

} // namespace quintavo::platform
