// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/javaregistry.h"

#include <charconv>

namespace quintavo::jclic {

namespace {

// The escapes names and data share: capitals, "/" and "\".
bool appendShared(std::string& out, char16_t c)
{
    // False means nothing was appended, so each caller can still write the unit in its own way or
    // give up.
    if (c == u'\\')
        out.append("//");
    else if (c == u'/')
        out.push_back('\\');
    else if (c >= u'A' && c <= u'Z')
        out.append({'/', static_cast<char>(c)});
    else if (c >= 0x20 && c <= 0x7e)
        out.push_back(static_cast<char>(c));
    else
        return false;
    return true;
}

} // namespace

std::optional<std::string> registryName(std::u16string_view javaName)
{
    std::string name;
    for (const char16_t c : javaName) {
        // 0x7F stands unescaped in a name, whereas registryValue() writes it as "/u007f"; hence it
        // is handled here and not in the shared escapes.
        if (c == 0x7f)
            name.push_back('\x7f');
        else if (!appendShared(name, c))
            return std::nullopt;
    }
    return name;
}

std::optional<std::u16string> javaName(std::string_view registryName)
{
    if (registryName.starts_with("/!"))
        return std::nullopt;
    std::u16string name;
    for (std::size_t i = 0; i < registryName.size(); ++i) {
        const char c = registryName[i];
        // At the last character `next` is a null, which fits no escape, so a trailing "/" is kept
        // as it stands.
        const char next = i + 1 < registryName.size() ? registryName[i + 1] : '\0';
        // Undoes appendShared(): "/J/Clic" gives "JClic", and "//" gives a backslash. A "/" before
        // anything else is an ordinary character, and the one after it is read in its own right.
        if (c == '/' && ((next >= 'A' && next <= 'Z') || next == '/')) {
            name.push_back(next == '/' ? u'\\' : static_cast<char16_t>(next));
            ++i;
        } else {
            // Going through unsigned char keeps a byte above 0x7F from being sign-extended to
            // 0xFFxx where char is signed.
            name.push_back(c == '\\' ? u'/' : static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

// Works by UTF-16 unit, so U+00E9 becomes "/u00e9" and a character outside the basic plane becomes
// two such escapes, one for each surrogate.
std::string registryValue(std::u16string_view javaValue)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string value;
    for (const char16_t c : javaValue)
        if (!appendShared(value, c))
            value.append({'/', 'u', kHexDigits[(c >> 12) & 0xf], kHexDigits[(c >> 8) & 0xf],
                          kHexDigits[(c >> 4) & 0xf], kHexDigits[c & 0xf]});
    return value;
}

std::u16string javaValue(std::string_view registryValue)
{
    std::u16string value;
    for (std::size_t i = 0; i < registryValue.size(); ++i) {
        const char c = registryValue[i];
        const char next = i + 1 < registryValue.size() ? registryValue[i + 1] : '\0';
        if (c == '/' && next == 'u') {
            // The escape takes six characters from `i`: the slash, the "u" and four digits.
            if (registryValue.size() < i + 6)
                break;
            unsigned unit = 0;
            const char* digits = registryValue.data() + i + 2;
            // from_chars stops at the first character that is not a hex digit, so a pointer short
            // of the fourth means a bad escape: the value ends with what was read before it.
            if (std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4)
                return value;
            value.push_back(static_cast<char16_t>(unit));
            // Five here and one from the loop step past the whole escape.
            i += 5;
        } else if (c == '/' && ((next >= 'A' && next <= 'Z') || next == '/')) {
            value.push_back(next == '/' ? u'\\' : static_cast<char16_t>(next));
            ++i;
        } else {
            value.push_back(c == '\\' ? u'/' : static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }
    return value;
}

} // namespace quintavo::jclic
