// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/firstrunrule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace quintavo::jclic;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Checks the answers prepared for JClic's first run: the language taken from a locale name, the
// places of a school's answer files, and the plan that joins stored answers, school file, locale
// and home folder. In the plan cases the locale supplies the "language" entry, and the home folder
// with "JClic" appended supplies the "JClic" entry. The tests pass everything in as plain values.
TEST(FirstRunRuleTest, LanguageWhenJClicSpeaksIt)
{
    // The languages of JClicMessages_*.properties in Debian's jclic 0.3.2.10 jar.
    const std::pair<const char*, const char*> cases[] = {
        {"ca_ES.UTF-8", "ca"}, {"ca_ES.UTF-8@valencia", "ca"}, {"es_ES.UTF-8", "es"}, {"es_MX", "es"},
        {"gl_ES", "gl"}, {"eu_ES.UTF-8", "eu"}, {"ast_ES.UTF-8", "ast"}, {"en_GB.UTF-8", "en"},
        {"fr_FR", "fr"}, {"pt_BR.UTF-8", "pt"}, {"pt-BR", "pt"}, {"de-DE", "de"}, {"he_IL", "he"},
        {"iw_IL", "he"}, {"CA_es", "ca"}, {"ar_MA.UTF-8", "ar"}, {"vec_IT", "vec"}, {"wo_SN", "wo"},
        // Languages JClic lacks, a Chinese with no messages of its own, and no locale.
        {"sv_SE.UTF-8", "es"}, {"zh_TW.UTF-8", "es"}, {"ja_JP", "es"}, {"C", "es"}, {"POSIX", "es"},
        {"C.UTF-8", "es"}, {"", "es"}};
    // In these rows the text before "_" or "-" decides, in any letter case: "CA_es" gives "ca".
    // The older code "iw" comes out as "he", and "es" is the fallback.
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(jclicLanguageFor(locale), language) << locale;
}

TEST(FirstRunRuleTest, SchoolFilesInJClicsOrder)
{
    // The order is part of the result: first the folder given first, then the home, then "lib"
    // under the Java folder, and in each the dotted name before the plain one.
    EXPECT_EQ(schoolAnswerFiles("/srv/q/jclic", "/home/ana", "/usr/lib/jvm/j17", '/'),
              (std::vector<std::string>{
                  "/srv/q/jclic/.edu.xtec.properties", "/srv/q/jclic/edu.xtec.properties",
                  "/home/ana/.edu.xtec.properties", "/home/ana/edu.xtec.properties",
                  "/usr/lib/jvm/j17/lib/.edu.xtec.properties", "/usr/lib/jvm/j17/lib/edu.xtec.properties"}));
    // A folder that ends in its separator gets no second one, and an empty home or Java folder
    // adds no paths, rather than ones starting at the root.
    EXPECT_EQ(schoolAnswerFiles("C:\\Q\\jclic\\", "", "", '\\'),
              (std::vector<std::string>{"C:\\Q\\jclic\\.edu.xtec.properties", "C:\\Q\\jclic\\edu.xtec.properties"}));
}

struct PlanCase {
    const char* what;
    // The answers present beforehand. A key counts as answered by being there, even with an empty
    // value.
    std::map<std::string, std::string> stored;
    bool schoolFile;
    const char* locale;
    const char* home;
    char separator;
    // Compared as a sequence, so "language" has to come before "JClic".
    Entries toStore;
    // Also filled when the folder was stored earlier and toStore has no "JClic" entry; empty when
    // there is no folder to make.
    std::string dataFolder;
};

// The school file holds the plan back only while nothing at all is stored. With {"other", "1"}
// stored, the same file no longer counts and both answers are planned.
const PlanCase kPlanCases[] = {
    {"a fresh account", {}, false, "ca_ES.UTF-8", "/home/ana", '/',
     {{"language", "ca"}, {"JClic", "/home/ana/JClic"}}, "/home/ana/JClic"},
    {"a fresh Windows account", {}, false, "es-ES", "C:\\Users\\Ana María", '\\',
     {{"language", "es"}, {"JClic", "C:\\Users\\Ana María\\JClic"}}, "C:\\Users\\Ana María\\JClic"},
    {"a home that ends in its separator", {}, false, "", "/", '/', {{"language", "es"}, {"JClic", "/JClic"}}, "/JClic"},
    {"the language answered already", {{"language", "ca"}}, false, "fr_FR", "/home/ana", '/',
     {{"JClic", "/home/ana/JClic"}}, "/home/ana/JClic"},
    {"the folder answered already: it is made again if gone", {{"JClic", "/srv/datos/JClic"}}, false, "fr_FR",
     "/home/ana", '/', {{"language", "fr"}}, "/srv/datos/JClic"},
    {"both answered", {{"JClic", "/srv/x"}, {"language", "en"}}, false, "ca_ES", "/home/ana", '/', {}, "/srv/x"},
    {"a school file waits for JClic to read it", {}, true, "ca_ES", "/home/ana", '/', {}, ""},
    {"a school file JClic no longer reads", {{"other", "1"}}, true, "ca_ES", "/home/ana", '/',
     {{"language", "ca"}, {"JClic", "/home/ana/JClic"}}, "/home/ana/JClic"},
    {"no home: the language alone", {}, false, "gl_ES", "", '/', {{"language", "gl"}}, ""},
    {"an empty stored answer is still an answer", {{"language", ""}, {"JClic", ""}}, false, "ca", "/h", '/', {}, ""},
};

TEST(FirstRunRuleTest, AnswersWhatIsMissingAndKeepsTheRest)
{
    for (const PlanCase& c : kPlanCases) {
        const FirstRunPlan plan = planFirstRunAnswers(
            {.stored = c.stored, .schoolAnswersInPlace = c.schoolFile, .localeName = c.locale, .userHome = c.home,
             .separator = c.separator});
        EXPECT_EQ(plan.toStore, c.toStore) << c.what;
        EXPECT_EQ(plan.dataFolder, c.dataFolder) << c.what;
    }
}

TEST(FirstRunRuleTest, OnlyAStoredFolderIsMadeWithTheFoldersOnItsWay)
{
    const std::map<std::string, std::string> fresh;
    const std::map<std::string, std::string> stored{{"JClic", "/srv/datos/ana/JClic"}};
    // A folder planned under the home needs just its last step made, "JClic" inside "/home/ana". A
    // stored one such as "/srv/datos/ana/JClic" may lack several steps, so its parents are made
    // too.
    EXPECT_EQ(planFirstRunAnswers({.stored = fresh, .localeName = "es", .userHome = "/home/ana"}).folderMaking,
              FolderMaking::InExistingFolder);
    EXPECT_EQ(planFirstRunAnswers({.stored = stored, .localeName = "es", .userHome = "/home/ana"}).folderMaking,
              FolderMaking::WithMissingParents);
}

} // namespace
