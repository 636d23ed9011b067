// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/firstrunrule.h"

#include <algorithm>
#include <array>

namespace quintavo::jclic {

namespace {

// The languages of JClic 0.3.2's own messages (edu/xtec/resources/messages/JClicMessages_*
// in its jar), by the language alone: Traditional Chinese ships only for zh_TW, so a bare
// "zh" falls back like a language JClic lacks.
constexpr std::array<std::string_view, 21> kJClicLanguages = {
    "ar", "ast", "bs", "ca", "cs", "da", "de", "el", "en", "es", "eu",
    "fr", "gl", "he", "it", "nl", "pt", "ru", "tr", "vec", "wo"};

// The dotted name comes first because schoolAnswerFiles() lists the names in this order for each
// place, and that order is a precedence.
constexpr std::array<std::string_view, 2> kSchoolAnswerFileNames = {".edu.xtec.properties", "edu.xtec.properties"};

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string jclicLanguageFor(std::string_view localeName)
{
    // Cuts at the first separator of any kind, so "ca_ES.UTF-8" and "ca@valencia" both give "ca";
    // a name with no separator is taken whole.
    std::string language(localeName.substr(0, localeName.find_first_of("_-.@")));
    std::ranges::transform(language, language.begin(), lowerAscii);
    // Java still calls Hebrew by its old code.
    if (language == "iw")
        language = "he";
    if (std::ranges::find(kJClicLanguages, language) != kJClicLanguages.end())
        return language;
    return std::string(kFallbackLanguage);
}

std::vector<std::string> schoolAnswerFiles(std::string_view projectsFolder, std::string_view userHome,
                                           std::string_view javaRuntime, char separator)
{
    // Declared outside the branch because the loop below holds a view into it. Left empty for an
    // unknown runtime, it is skipped there instead of turning into a bare "/lib".
    std::string runtimeLib;
    if (!javaRuntime.empty())
        runtimeLib.append(javaRuntime).append(1, separator).append("lib");
    std::vector<std::string> files;
    // Place outranks name: both names are listed for one place before the next place is
    // considered, giving six paths at most.
    for (const std::string_view place : {projectsFolder, userHome, std::string_view(runtimeLib)}) {
        if (place.empty())
            continue;
        const bool endsInSeparator = place.back() == separator;
        for (const std::string_view name : kSchoolAnswerFileNames)
            files.push_back(std::string(place).append(endsInSeparator ? 0 : 1, separator).append(name));
    }
    return files;
}

FirstRunPlan planFirstRunAnswers(const FirstRunFacts& facts)
{
    FirstRunPlan plan;
    if (facts.stored.empty() && facts.schoolAnswersInPlace)
        return plan;
    // Each key is checked on its own, so a node holding only the folder still gets a language.
    if (!facts.stored.contains(std::string(kLanguageKey)))
        plan.toStore.emplace_back(kLanguageKey, jclicLanguageFor(facts.localeName));
    // A stored folder goes into the plan only to be made; it stays out of `toStore`, which keeps
    // the user's answer unchanged.
    if (const auto folder = facts.stored.find(std::string(kDataFolderKey)); folder != facts.stored.end()) {
        plan.dataFolder = folder->second;
        plan.folderMaking = FolderMaking::WithMissingParents;
    } else if (!facts.userHome.empty()) {
        plan.dataFolder = std::string(facts.userHome);
        // The branch has ruled out an empty home, which back() needs. "/home/ana" and "/home/ana/"
        // both give "/home/ana/JClic".
        if (plan.dataFolder.back() != facts.separator)
            plan.dataFolder.push_back(facts.separator);
        plan.dataFolder.append(kDataFolderName);
        plan.toStore.emplace_back(kDataFolderKey, plan.dataFolder);
    }
    return plan;
}

} // namespace quintavo::jclic
