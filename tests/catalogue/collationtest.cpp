// SPDX-License-Identifier: GPL-3.0-or-later
#include "namecollator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quintavo {
namespace {

// Checks that NameCollator puts file names in the order a locale expects. A table of lists is
// sorted from shuffled starts, one collator is then used for lists that grow and shrink, and the
// last tests take the locale from the environment. Those tests run in a fixture that saves the
// variables first and restores them after, since the environment belongs to the whole process.
struct OrderCase {
    std::string title;
    QLocale locale;
    std::vector<std::string> expected;
};

TEST(NameCollatorTest, SortsByTheLocaleIgnoringLetterCase)
{
    const QLocale spanish("es_ES");
    const QLocale english("en_US");
    // Each list is the complete expected order. Digits compare one at a time, so "10.zip" comes
    // before "9.zip" because 1 is less than 9. Names the locale holds equal fall back to their
    // bytes: "A" is 0x41 and goes before "a", 0x61.
    const std::vector<OrderCase> cases = {
        {"letter case ignored", spanish, {"A.ZIP", "b.zip", "c.Zip"}},
        {"accents next to their letter", spanish, {"Ábaco.zip", "abeto.zip", "árbol.zip", "zeta.zip"}},
        {"Spanish ñ after n", spanish, {"nube.zip", "ñu.zip", "oso.zip"}},
        {"English ñ as n", english, {"ñu.zip", "nube.zip", "oso.zip"}},
        // ICU puts the full stop before the digits; glibc skips it and orders the other way.
        {"punctuation counts", spanish, {"Proyección 199.zip", "Proyección 1995.zip", "Proyeccion 2.zip"}},
        {"digits one by one", spanish, {"10.zip", "9.zip"}},
        {"equal names in byte order", spanish, {"A.zip", "a.zip"}},
        {"undecodable names in byte order", spanish, {"w.zip", "x\xfe.zip", "x\xff.zip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        NameCollator collator(c.locale);
        // The names start in reverse, so a sort that left them alone would fail.
        std::vector<std::string> names(c.expected.rbegin(), c.expected.rend());
        collator.sort(names);
        EXPECT_EQ(names, c.expected);

        // The second sort uses the same collator on names it has already seen, in another
        // arrangement: three names a, b, c start as b, c, a.
        std::rotate(names.begin(), names.begin() + 1, names.end());
        collator.sort(names);
        EXPECT_EQ(names, c.expected);
    }
}

TEST(NameCollatorTest, KeptKeysServeLaterSortsWithNewNames)
{
    NameCollator reused(QLocale("es_ES"));
    std::vector<std::string> first = {"c.zip", "Ñandú.zip", "a.zip"};
    reused.sort(first);

    // All three names of the first sort come back, mixed with new ones that fall before, between
    // and after them.
    std::vector<std::string> grown = {"nube.zip", "c.zip", "B.zip", "Ñandú.zip", "ábaco.zip", "a.zip", "zeta.zip"};
    for (int i = 0; i < 300; ++i)
        grown.push_back("p" + std::to_string(i) + ".zip");
    // The reference order comes from a collator that has sorted nothing before, so a difference
    // can only come from the earlier use.
    std::vector<std::string> expected = grown;
    NameCollator fresh(QLocale("es_ES"));
    fresh.sort(expected);

    reused.sort(grown);
    EXPECT_EQ(grown, expected);

    // Names left over from the 307 of the last sort must not show up in this one.
    std::vector<std::string> shrunk = {"zeta.zip", "c.zip", "a.zip"};
    reused.sort(shrunk);
    EXPECT_EQ(shrunk, (std::vector<std::string> {"a.zip", "c.zip", "zeta.zip"}));
}

// Sets LC_ALL, LC_COLLATE and LANG for one test and puts them back afterwards.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    // SetUp saves the values in this order and TearDown pairs them with the names by index.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_COLLATE", "LANG"};

    void SetUp() override
    {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // The text is copied because a later setenv may overwrite what getenv points to. An
            // unset variable is kept apart from one set to nothing.
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            set(kVariables[i], m_saved[i]);
    }
    // No value removes the variable, while an empty string sets it to empty; the 1 makes setenv
    // replace a value already there.
    static void set(const char* variable, const std::optional<std::string>& value)
    {
        if (value)
            setenv(variable, value->c_str(), 1);
        else
            unsetenv(variable);
    }

private:
    std::vector<std::optional<std::string>> m_saved;
};

struct EnvironmentCase {
    std::optional<std::string> all;
    std::optional<std::string> collate;
    std::optional<std::string> lang;
    QString localeName;
};

TEST_F(LocaleEnvironmentTest, TheFirstSetVariableNamesTheLocale)
{
    // An empty variable is passed over like an unset one, as the third row shows. The encoding and
    // the modifier are dropped, so "ca_ES.UTF-8@valencia" gives "ca_ES".
    const std::vector<EnvironmentCase> cases = {
        {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES"},
        {std::nullopt, "de_DE@euro", "fr_FR.UTF-8", "de_DE"},
        {"", "", "fr_FR.UTF-8", "fr_FR"},
        {std::nullopt, std::nullopt, "ca_ES.UTF-8@valencia", "ca_ES"},
        {std::nullopt, "pt_BR", "fr_FR.UTF-8", "pt_BR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("LC_ALL \"" + c.all.value_or("(unset)") + "\", LC_COLLATE \"" + c.collate.value_or("(unset)")
                     + "\", LANG \"" + c.lang.value_or("(unset)") + "\"");
        set("LC_ALL", c.all);
        set("LC_COLLATE", c.collate);
        set("LANG", c.lang);
        EXPECT_EQ(NameCollator::userCollationLocale().name(), c.localeName);
    }
}

TEST_F(LocaleEnvironmentTest, NoLanguageStillSortsByLetters)
{
    // Plain byte order would differ: "B2.zip" would come before "_x.zip", and "Ábaco.zip", whose
    // first byte is 0xC3, after "zeta.zip".
    const std::vector<std::string> expected = {"_x.zip", "a.zip", "Ábaco.zip", "b.zip", "B2.zip", "zeta.zip"};
    const std::vector<std::optional<std::string>> settings = {"C", "C.UTF-8", "POSIX", std::nullopt};
    for (const auto& setting : settings) {
        SCOPED_TRACE("LANG \"" + setting.value_or("(unset)") + "\"");
        set("LC_ALL", std::nullopt);
        set("LC_COLLATE", std::nullopt);
        set("LANG", setting);
        // Made after the variables are set, since it is given no locale.
        NameCollator collator;
        std::vector<std::string> names(expected.rbegin(), expected.rend());
        collator.sort(names);
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace quintavo
