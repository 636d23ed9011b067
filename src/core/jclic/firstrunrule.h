// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quintavo::jclic {

// JClic asks two questions the first time it starts for a user, a language and a data
// folder, and keeps the answers in the Java preferences node "edu/xtec". A pupil cannot
// answer them (and closing the first leaves JClic dead), so the launcher answers ahead.
inline constexpr std::string_view kPreferencesNode = "edu/xtec";
inline constexpr std::string_view kLanguageKey = "language";
inline constexpr std::string_view kDataFolderKey = "JClic";
// The language given when JClic has no messages in the user's own.
inline constexpr std::string_view kFallbackLanguage = "es";
inline constexpr std::string_view kDataFolderName = "JClic";

// The language JClic is told to speak for a user whose locale is `localeName` ("ca_ES.UTF-8",
// "ca@valencia", "pt-BR"): the locale's language when JClic ships its messages in it,
// otherwise Spanish.
[[nodiscard]] std::string jclicLanguageFor(std::string_view localeName);

// The files a school may put in place to answer for every user: JClic reads the first of
// them that exists, in this order, whenever its node holds no key at all. Its places are
// the working folder JClic starts in (the launcher's projects folder), the user home and
// the Java runtime's "lib" folder; an empty place is left out.
[[nodiscard]] std::vector<std::string> schoolAnswerFiles(std::string_view projectsFolder, std::string_view userHome,
                                           std::string_view javaRuntime, char separator);

struct FirstRunFacts {
    // What the node holds now.
    const std::map<std::string, std::string>& stored;
    // Whether one of schoolAnswerFiles() exists.
    bool schoolAnswersInPlace = false;
    std::string_view localeName;
    std::string_view userHome;
    char separator = '/';
};

// How the data folder is made when it is missing: a new one only inside a home that is
// there (a home that is gone is never made); a stored one that is gone, with the folders
// on its way, where the user may make them.
enum class FolderMaking { InExistingFolder, WithMissingParents };

struct FirstRunPlan {
    // Keys to store, each missing from the node; an answer already there is never changed.
    std::vector<std::pair<std::string, std::string>> toStore;
    // The data folder that must exist for JClic not to ask again (the one stored, or the
    // one about to be); empty when none.
    std::string dataFolder;
    FolderMaking folderMaking = FolderMaking::InExistingFolder;
};

// What to answer: nothing while the school's file would still be read (the node is empty
// and such a file is in place); otherwise each missing answer, and the data folder.
[[nodiscard]] FirstRunPlan planFirstRunAnswers(const FirstRunFacts& facts);

} // namespace quintavo::jclic
