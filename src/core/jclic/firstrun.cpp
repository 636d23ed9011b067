// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/firstrun.h"

#include "core/jclic/firstrunrule.h"
#include "core/jclic/javarules.h"
#include "platform/fileplaces.h"
#include "platform/javaprefs.h"
#include "platform/pathsyntax.h"
#include "platform/programsearch.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace quintavo::jclic {

namespace {

bool schoolFileFound(const std::string& projectsFolder, const std::string& userHome)
{
    const std::string runtime = javaRuntimeFolder(platform::programLocation("java"), platform::endsFolderPart);
    return std::ranges::any_of(schoolAnswerFiles(projectsFolder, userHome, runtime, platform::kPathSeparator),
                               platform::isExistingFile);
}

bool makeDataFolder(const FirstRunPlan& plan)
{
    return plan.folderMaking == FolderMaking::WithMissingParents ? platform::makeFolders(plan.dataFolder)
                                                                 : platform::makeFolder(plan.dataFolder);
}

} // namespace

void answerFirstRunQuestions(const std::string& projectsFolder)
{
    const std::optional<std::map<std::string, std::string>> stored =
        platform::readUserPreferences(kPreferencesNode);
    if (!stored)
        return;
    const std::string userHome = platform::javaUserHome().value_or(std::string());
    const std::string localeName = platform::userLocaleName();
    FirstRunPlan plan = planFirstRunAnswers({.stored = *stored,
                                             .schoolAnswersInPlace = stored->empty() && schoolFileFound(projectsFolder, userHome),
                                             .localeName = localeName,
                                             .userHome = userHome,
                                             .separator = platform::kPathSeparator});
    // A folder named but missing brings JClic's question back: it is named only once made.
    if (!plan.dataFolder.empty() && !makeDataFolder(plan))
        std::erase_if(plan.toStore, [](const auto& entry) { return entry.first == kDataFolderKey; });
    // Answers that cannot be stored leave JClic asking its questions, as without us.
    if (!plan.toStore.empty())
        static_cast<void>(platform::addUserPreferences(kPreferencesNode, plan.toStore));
}

void FirstRunAnswering::start(std::string projectsFolder)
{
    try {
        std::thread([folder = std::move(projectsFolder), running = m_running] {
            try {
                answerFirstRunQuestions(folder);
            } catch (const std::exception&) {
                // Nothing answered: JClic asks as it would have.
            }
        }).detach();
    } catch (const std::exception&) {
        // No thread to spare: JClic asks as it would have.
    }
}

} // namespace quintavo::jclic
