// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/namecollator.h"

#include "platform/widetext.h"

#include <windows.h>

namespace quintavo::platform {

namespace {

// "es_ES", "es_ES.UTF-8" and "es-ES" all name the locale Windows calls "es-ES"; an empty
// name or one Windows does not know stands for the user's default.
std::wstring windowsLocaleName(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    std::wstring wide = toWide(name);
    for (wchar_t& c : wide) {
        if (c == L'_')
            c = L'-';
    }
    if (!wide.empty() && !IsValidLocaleName(wide.c_str()))
        wide.clear();
    return wide;
}

} // namespace

struct NameCollator::Engine {
    std::wstring locale; // empty: the user's default
    std::wstring text;
    std::string key;

    const wchar_t* localeName() const { return locale.empty() ? LOCALE_NAME_USER_DEFAULT : locale.c_str(); }

    // The sort key's size in bytes, its closing zero included; 0 on failure.
    int mapInto(std::string& into) const
    {
        return LCMapStringEx(localeName(), LCMAP_SORTKEY | NORM_IGNORECASE, text.data(), static_cast<int>(text.size()),
                             reinterpret_cast<LPWSTR>(into.data()), static_cast<int>(into.size()), nullptr, nullptr, 0);
    }
};

NameCollator::NameCollator()
    : NameCollator(std::string_view())
{
}

NameCollator::NameCollator(std::string_view localeName)
    : m_engine(std::make_unique<Engine>())
{
    m_engine->locale = windowsLocaleName(localeName);
    m_engine->key.resize(256);
}

NameCollator::~NameCollator() = default;

std::string_view NameCollator::sortKey(std::string_view fileName)
{
    Engine& engine = *m_engine;
    toWide(fileName, engine.text);
    if (engine.text.empty())
        return {};
    int size = engine.mapInto(engine.key);
    if (size == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        // Asked with no room, the call answers the room the key needs.
        std::string none;
        engine.key.resize(static_cast<std::size_t>(engine.mapInto(none)));
        size = engine.mapInto(engine.key);
    }
    // Without a key the name keeps its byte order. The key's closing zero byte is left
    // out: keys never hold one otherwise.
    if (size <= 0)
        return fileName;
    return std::string_view(engine.key.data(), static_cast<std::size_t>(size - 1));
}

} // namespace quintavo::platform
