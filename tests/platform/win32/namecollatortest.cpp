// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/folderrows.h"
#include "platform/namecollator.h"
#include "platform/widetext.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quintavo::platform {
namespace {

std::string keyOf(NameCollator& collator, std::string_view name)
{
    return std::string(collator.sortKey(name));
}

std::vector<std::string> sortedByKey(NameCollator& collator, std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return keyOf(collator, a) < keyOf(collator, b);
    });
    return names;
}

// Spanish and Catalan names in the order of Spain's collation: "ch" and "ll" are no
// letters of their own, "ñ" follows "n", an accent or a cedilla only breaks a tie, and
// the word sort passes over hyphens and apostrophes.
TEST(NameCollatorTest, OrdersSpanishAndCatalanNamesAsSpainDoes)
{
    const std::vector<std::string> ordered = {
        "\xC3\x81" "baco",              // Ábaco
        "abeja",
        "arbol",
        "\xC3\x81rbol",                 // Árbol
        "ca\xC3\xA7" "ador",            // caçador
        "casa",
        "cazador",
        "chico",
        "ciudad",
        "Col\xC2\xB7legi",              // Col·legi
        "colegio",
        "coop",
        "co-op",
        "cosa",
        "l\xC3\xA1piz",                 // lápiz
        "lescola",
        "l'escola",
        "llama",
        "luna",
        "nube",
        "N\xC3\xBAmeros",               // Números
        "\xC3\x91" "and\xC3\xBA",       // Ñandú
        "\xC3\xB1u",                    // ñu
        "\xC3\x92" "liba",              // Òliba
        "oliva",
        "pinguino",
        "ping\xC3\xBCino",              // pingüino
        "zorro",
    };
    std::vector<std::string> shuffled(ordered.rbegin(), ordered.rend());
    std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
    NameCollator collator("es-ES");
    EXPECT_EQ(sortedByKey(collator, shuffled), ordered);
}

TEST(NameCollatorTest, IgnoresLetterCase)
{
    NameCollator collator("es-ES");
    const std::pair<std::string, std::string> same[] = {
        {"arbol", "ARBOL"},
        {"\xC3\x91" "and\xC3\xBA.zip", "\xC3\xB1" "AND\xC3\x9A.ZIP"}, // Ñandú.zip, ñANDÚ.ZIP
        {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1"},
    };
    for (const auto& [a, b] : same)
        EXPECT_EQ(keyOf(collator, a), keyOf(collator, b)) << a << " / " << b;
}

// "es_ES" as POSIX writes it, with or without its character set, names the same locale.
TEST(NameCollatorTest, TakesTheLocaleNameInEitherForm)
{
    const std::vector<std::string> names = {"\xC3\x91" "and\xC3\xBA", "N\xC3\xBAmeros", "nube", "zorro"};
    NameCollator windowsName("es-ES");
    std::vector<std::string> keys;
    for (const std::string& name : names)
        keys.push_back(keyOf(windowsName, name));
    for (const char* locale : {"es_ES", "es_ES.UTF-8"}) {
        NameCollator collator(locale);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(keyOf(collator, names[i]), keys[i]) << locale << " " << names[i];
    }
}

// Names no 8-bit code page holds, a broken byte, a lone surrogate, and names long enough
// that their keys outgrow the collator's first buffer: each has a key of its own, and a
// name before another keeps its place.
TEST(NameCollatorTest, GivesEveryNameAKey)
{
    const std::string longName(255, 'n');
    const std::vector<std::string> names = {
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
        "\xE6\x97\xA5\xE6\x9C\xAC",
        "\xF0\x9F\x98\x80.zip",
        "a\xED\xA0\xBD" "b.zip",
        "roto \xFF.zip",
        longName,
    };
    for (const char* locale : {"es-ES", "", "xx-YY"}) {
        NameCollator collator(locale);
        for (const std::string& name : names)
            EXPECT_FALSE(keyOf(collator, name).empty()) << locale << " " << name;
        const std::string longer = keyOf(collator, longName + "n");
        EXPECT_GT(longer.size(), 256u) << locale;
        EXPECT_LT(keyOf(collator, longName), longer) << locale;
        EXPECT_LT(keyOf(collator, "m"), keyOf(collator, "n")) << locale;
    }
}

// Many more names than a list sorts at once, so its sorted runs are merged: the rows come
// out in the order CompareStringEx gives, pair by pair.
TEST(NameCollatorTest, AListOfManyNamesFollowsCompareStringEx)
{
    const std::vector<std::string> stems = {"Ñandú", "nandu", "ÁRBOL", "árbol", "arbol",
                                            "Canción", "cancion", "chico", "llave", "Zeta"};
    NameCollator collator("es-ES");
    const FolderRows none;
    FolderRowsBuilder builder(collator, none);
    constexpr std::size_t kNames = 9000;
    for (std::size_t i = 0; i < kNames; ++i)
        builder.add(stems[i * 7 % stems.size()] + " " + std::to_string(i % 1237) + ".zip");
    const FolderRows rows = std::move(builder).finish();
    ASSERT_EQ(rows.size(), kNames);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::wstring before = toWide(rows.name(row - 1));
        const std::wstring after = toWide(rows.name(row));
        EXPECT_NE(CompareStringEx(L"es-ES", NORM_IGNORECASE, before.c_str(), -1, after.c_str(), -1, nullptr, nullptr,
                                  0),
                  CSTR_GREATER_THAN)
            << rows.name(row - 1) << " before " << rows.name(row);
    }
}

TEST(NameCollatorTest, FollowsTheUsersLocaleByDefault)
{
    NameCollator collator;
    EXPECT_LT(keyOf(collator, "abeja"), keyOf(collator, "Zorro"));
    EXPECT_EQ(keyOf(collator, "mapa.zip"), keyOf(collator, "MAPA.ZIP"));
    EXPECT_EQ(keyOf(collator, ""), "");
}

} // namespace
} // namespace quintavo::platform
