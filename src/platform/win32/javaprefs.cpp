// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/javaprefs.h"

#include "core/jclic/javaregistry.h"
#include "core/jclic/javarules.h"
#include "platform/widetext.h"
#include "win32/systemtext.h"

#include <windows.h>

namespace quintavo::platform {

namespace {

// Java's tree of a user's preferences.
constexpr wchar_t kUserRoot[] = L"Software\\JavaSoft\\Prefs";

std::string environmentText(const wchar_t* name)
{
    return fromWide(systemText([&](wchar_t* buffer, DWORD room) { return GetEnvironmentVariableW(name, buffer, room); }));
}

std::u16string javaText(const std::string& text)
{
    const std::wstring wide = toWide(text);
    // wchar_t is 16 bits on Windows, so each UTF-16 unit is copied as it is, surrogate pairs
    // included.
    return std::u16string(wide.begin(), wide.end());
}

std::wstring wideText(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// Widens byte by byte, which is right only for ASCII; other UTF-8 text must go through toWide.
std::wstring wideText(std::string_view ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// The registry key of a node: each name on its path in Java's code.
std::optional<std::wstring> nodeKey(std::string_view node)
{
    std::wstring key = kUserRoot;
    // Names are converted one at a time, so the slashes between them never reach registryName. For
    // "a/b" the passes take 0 to 1 and 2 to 3, then start is 4, past the size of 3, and the loop
    // ends. An empty node still makes one pass, with an empty name.
    for (std::size_t start = 0; start <= node.size();) {
        const std::size_t end = std::min(node.find('/', start), node.size());
        const std::optional<std::string> name = jclic::registryName(javaText(std::string(node.substr(start, end - start))));
        if (!name)
            return std::nullopt;
        key.append(L"\\").append(wideText(std::string_view(*name)));
        start = end + 1;
    }
    return key;
}

// Closes the key on every way out of the functions below. receive() hands out the bare slot for
// one opening call; a second would overwrite a key still open.
class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }

    HKEY* receive() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

std::optional<std::string> javaUserHome()
{
    // A user.home given through Java's option variables wins over the Windows profile folder.
    if (std::optional<std::string> home = jclic::javaPropertyOption("user.home", environmentText(L"JAVA_TOOL_OPTIONS"),
                                                                     environmentText(L"JDK_JAVA_OPTIONS"),
                                                                     environmentText(L"_JAVA_OPTIONS")))
        return home;
    std::string profile = environmentText(L"USERPROFILE");
    if (profile.empty())
        return std::nullopt;
    return profile;
}

std::string userLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // Goes by the language of the user's Windows interface, not by the regional format; a failure
    // gives an empty name.
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return fromWide(name);
}

std::optional<std::map<std::string, std::string>> readUserPreferences(std::string_view node)
{
    const std::optional<std::wstring> path = nodeKey(node);
    if (!path)
        return std::nullopt;
    RegistryKey key;
    const LSTATUS opened = RegOpenKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, KEY_QUERY_VALUE, key.receive());
    // A node never written is an empty set of preferences; nullopt is kept for a node that could
    // not be named or read.
    if (opened == ERROR_FILE_NOT_FOUND)
        return std::map<std::string, std::string>{};
    if (opened != ERROR_SUCCESS)
        return std::nullopt;
    DWORD nameRoom = 0;
    DWORD dataRoom = 0;
    if (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nameRoom,
                         &dataRoom, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    std::map<std::string, std::string> entries;
    // The longest name is told in characters without its closing zero, the longest data in bytes.
    // Data of 10 bytes gets 10 / 2 + 1 = 6 characters; the one added also covers an odd byte lost
    // in the division.
    std::wstring name(nameRoom + 1, L'\0');
    std::wstring data(dataRoom / sizeof(wchar_t) + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // The call overwrites both sizes with what it read, so they are set back to the full room
        // for each value; otherwise a short value would leave too little for the next. The name's
        // is in characters, the data's in bytes.
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        const LSTATUS read = RegEnumValueW(key.get(), index, name.data(), &nameLength, nullptr, &type,
                                           reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (read == ERROR_NO_MORE_ITEMS)
            return entries;
        // One value that cannot be read, such as one that has outgrown the room since it was
        // measured, fails the whole read instead of giving a partial map.
        if (read != ERROR_SUCCESS)
            return std::nullopt;
        // Java reads only string data: a value of any other type reads as missing.
        const std::optional<std::u16string> javaName = jclic::javaName(fromWide(std::wstring_view(name.data(), nameLength)));
        if (type != REG_SZ || !javaName)
            continue;
        std::wstring_view text(data.data(), dataSize / sizeof(wchar_t));
        // Registry strings may be stored with or without a closing zero: 6 bytes holding "ab" and
        // a zero give 3 characters, cut to 2. With no zero found, the whole text stays.
        text = text.substr(0, text.find(L'\0'));
        entries[fromWide(wideText(*javaName))] =
            fromWide(wideText(jclic::javaValue(fromWide(text))));
    }
}

bool addUserPreferences(std::string_view node, const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::optional<std::wstring> path = nodeKey(node);
    if (!path)
        return false;
    RegistryKey key;
    // Opens the key or makes it with any missing parents. Querying is needed for the check of
    // present values, setting for the writes.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        key.receive(), nullptr)
        != ERROR_SUCCESS)
        return false;
    bool written = true;
    for (const auto& [javaName, javaValue] : entries) {
        const std::optional<std::string> name = jclic::registryName(javaText(javaName));
        if (!name) {
            // One name that cannot be converted makes the result false, but the other entries are
            // still written.
            written = false;
            continue;
        }
        const std::wstring valueName = wideText(std::string_view(*name));
        // A value already there, of whatever type, is the user's or the school's: kept.
        if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) != ERROR_FILE_NOT_FOUND)
            continue;
        const std::wstring data = wideText(std::string_view(jclic::registryValue(javaText(javaValue))));
        // The size is in bytes and counts the closing zero, as REG_SZ data should: "abc" takes (3
        // + 1) * 2 = 8. The write happens even after an earlier failure, since &= does not
        // short-circuit.
        written &= RegSetValueExW(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                  static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)))
            == ERROR_SUCCESS;
    }
    return written;
}

} // namespace quintavo::platform
