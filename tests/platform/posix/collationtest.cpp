// SPDX-License-Identifier: GPL-3.0-or-later
#include "rownames.h"

#include "platform/namecollator.h"
#include "posix/collationlocale.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quintavo {
namespace {

using platform::NameCollator;
using test::namesOf;
using test::rowsOf;

struct OrderCase {
    std::string title;
    QLocale locale;
    std::vector<std::string> expected;
};

TEST(NameCollatorTest, SortsByTheLocaleIgnoringLetterCase)
{
    const QLocale spanish("es_ES");
    const QLocale english("en_US");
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
        NameCollator collator(c.locale.name().toStdString());
        std::vector<std::string> names(c.expected.rbegin(), c.expected.rend());
        EXPECT_EQ(namesOf(rowsOf(collator, names)), c.expected);

        std::rotate(names.begin(), names.begin() + 1, names.end());
        EXPECT_EQ(namesOf(rowsOf(collator, names)), c.expected);
    }
}

int sign(int order)
{
    return (order > 0) - (order < 0);
}

// The keys are ICU's own, taken with QCollator's settings: every pair of names must
// compare as QCollator compares them.
TEST(NameCollatorTest, KeysOrderNamesAsQCollatorDoes)
{
    const std::vector<std::string> names = {
        "a.zip", "A.ZIP", "á.zip", "ä.zip", "e\xcc\x81.zip", "\xc3\xa9.zip", "a\xcc\x81\xcc\xa3.zip", "a\xcc\xa3\xcc\x81.zip", "\xe1\xba\xa1.zip", "Ñandú.zip", "nandu.zip", "ñu.zip",
        "nu.zip", "ch.zip", "cz.zip", "ll.zip", "lz.zip", "ß.zip", "ss.zip", "Æ.zip", "ae.zip", "œ.zip", "-x.zip",
        "_x.zip", " x.zip", "x y.zip", "xy.zip", "x-y.zip", "1.zip", "10.zip", "2.zip", "½.zip", "Ω.zip", "ω.zip",
        "я.zip", "日本.zip", "🙂.zip", "\xef\xbc\xa1.zip", "Proyección 199.zip", "Proyección 1995.zip",
        "Matemáticas ESO 1º 17.jclic.zip", "matematicas eso 1o 17.jclic.zip", "x\xff.zip", "x\xfe.zip",
    };
    for (const char* localeName : {"es_ES", "en_US", "de_DE", "sv_SE", "ca_ES"}) {
        SCOPED_TRACE(localeName);
        const QLocale locale(localeName);
        NameCollator collator(localeName);
        QCollator reference(locale);
        reference.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::string> keys;
        for (const auto& name : names)
            keys.emplace_back(collator.sortKey(name));
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = 0; j < names.size(); ++j) {
                const int expected = sign(reference.compare(QString::fromUtf8(names[i]), QString::fromUtf8(names[j])));
                EXPECT_EQ(sign(keys[i].compare(keys[j])), expected) << names[i] << " against " << names[j];
            }
        }
    }
}

TEST(NameCollatorTest, KeptKeysServeLaterSortsWithNewNames)
{
    NameCollator reused("es_ES");
    const FolderRows first = rowsOf(reused, {"c.zip", "Ñandú.zip", "a.zip"});

    std::vector<std::string> grownNames = {"nube.zip", "c.zip", "B.zip", "Ñandú.zip", "ábaco.zip", "a.zip", "zeta.zip"};
    for (int i = 0; i < 300; ++i)
        grownNames.push_back("p" + std::to_string(i) + ".zip");
    NameCollator fresh("es_ES");
    const auto expected = namesOf(rowsOf(fresh, grownNames));

    const FolderRows grown = rowsOf(reused, grownNames, first);
    EXPECT_EQ(namesOf(grown), expected);

    const FolderRows shrunk = rowsOf(reused, {"zeta.zip", "c.zip", "a.zip"}, grown);
    EXPECT_EQ(namesOf(shrunk), (std::vector<std::string> {"a.zip", "c.zip", "zeta.zip"}));

    // As many names as known, all of them known, but one twice and one missing.
    EXPECT_EQ(namesOf(rowsOf(reused, {"c.zip", "zeta.zip", "c.zip"}, shrunk)),
              (std::vector<std::string> {"c.zip", "c.zip", "zeta.zip"}));
}

// A name read again is not keyed again: rows made by a Spanish collator keep their
// Spanish order when an English one sorts the same names with them known.
TEST(NameCollatorTest, KnownNamesAreNotKeyedAgain)
{
    const std::vector<std::string> spanish = {"nube.zip", "ñu.zip", "oso.zip"};
    NameCollator spanishCollator("es_ES");
    const FolderRows known = rowsOf(spanishCollator, spanish);

    NameCollator englishCollator("en_US");
    const std::vector<std::string> shuffled = {"oso.zip", "ñu.zip", "nube.zip"};
    EXPECT_EQ(namesOf(rowsOf(englishCollator, shuffled, known)), spanish);
    EXPECT_EQ(namesOf(rowsOf(englishCollator, shuffled)), (std::vector<std::string> {"ñu.zip", "nube.zip", "oso.zip"}));
}

// Many more names than are sorted at once: the merged runs give the order one sort of
// them all gives. Each name is a stem, a blank, a number and ".zip". The order is worked
// out from ICU's rules for Spanish, not asked of a collator: letters first over the whole
// name, then accents, letter case ignored, and names the collation holds equal ordered by
// their bytes. Among the stems, by letters: "arbol" whatever its accents and case; n;
// ñ, a letter of its own after n; Œ, read as o and e; ß, read as ss; last x and a broken
// byte, read as U+FFFD, which sorts after every letter. After the stem the blank, the full
// stop and the digits rank as their bytes do. An accent follows the name without it, and
// ß follows ss whether it counts as an accent or only by its bytes.
TEST(NameCollatorTest, AFolderOfManyNamesSortsInSpanishOrder)
{
    struct Stem {
        std::string text;
        int letters; // rank by letters alone
        int accents; // rank among stems of the same letters
    };
    const Stem stems[] = {{"Ñandú", 2, 0}, {"nandu", 1, 0}, {"ÁRBOL", 0, 1}, {"árbol", 0, 1}, {"arbol", 0, 0},
                          {"Œuvre", 3, 0}, {"x\xff", 5, 0},  {"ß", 4, 1},     {"ss", 4, 0}};
    struct Name {
        const Stem* stem;
        std::string suffix;
        std::string text;
    };
    std::vector<Name> made;
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
        const Stem& stem = stems[static_cast<std::size_t>(i * 7) % std::size(stems)];
        const std::string suffix = " " + std::to_string(i % 1237) + ".zip";
        made.push_back({&stem, suffix, stem.text + suffix});
        names.push_back(made.back().text);
    }
    std::sort(made.begin(), made.end(), [](const Name& a, const Name& b) {
        return std::tie(a.stem->letters, a.suffix, a.stem->accents, a.text) <
               std::tie(b.stem->letters, b.suffix, b.stem->accents, b.text);
    });
    std::vector<std::string> expected;
    for (const Name& name : made)
        expected.push_back(name.text);

    NameCollator collator("es_ES");
    EXPECT_EQ(namesOf(rowsOf(collator, names)), expected);
}

// Sets LC_ALL, LC_COLLATE and LANG for one test and puts them back afterwards.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_COLLATE", "LANG"};

    void SetUp() override
    {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            set(kVariables[i], m_saved[i]);
    }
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
    std::string localeName;
};

TEST_F(LocaleEnvironmentTest, TheFirstSetVariableNamesTheLocale)
{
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
        EXPECT_EQ(platform::userCollationLocale(), c.localeName);
    }
}

TEST_F(LocaleEnvironmentTest, NoLanguageStillSortsByLetters)
{
    const std::vector<std::string> expected = {"_x.zip", "a.zip", "Ábaco.zip", "b.zip", "B2.zip", "zeta.zip"};
    const std::vector<std::optional<std::string>> settings = {"C", "C.UTF-8", "POSIX", std::nullopt};
    for (const auto& setting : settings) {
        SCOPED_TRACE("LANG \"" + setting.value_or("(unset)") + "\"");
        set("LC_ALL", std::nullopt);
        set("LC_COLLATE", std::nullopt);
        set("LANG", setting);
        NameCollator collator;
        EXPECT_EQ(namesOf(rowsOf(collator, {expected.rbegin(), expected.rend()})), expected);
    }
}

} // namespace
} // namespace quintavo
