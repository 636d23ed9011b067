// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/choicestart.h"

#include "core/catalogue/clickrule.h"
#include "core/catalogue/installlayout.h"
#include "core/launch/projectcommand.h"
#include "core/player/playerfiles.h"
#include "platform/filereader.h"

namespace quintavo::player {

// Turns a choice of project into something to start: JClic's command or a page address.
// chooseFromList() only updates the session and copies the folder and project out of it; the disk
// checks wait until lookUp() calls startForChoice(). With neither Java nor the browser player
// present, the rule still answers JClic.
ProjectPlayer playerFor(bool javaFound, bool archivePresent, bool browserPlayerPresent)
{
    return (javaFound && archivePresent) || !browserPlayerPresent ? ProjectPlayer::JClic : ProjectPlayer::Browser;
}

ChoiceStart startForChoice(std::string_view baseFolder, const std::string& project, BrowserPlayer& browser)
{
    const ProjectPlayer chosen = playerFor(platform::canFindProgram(kJavaProgram),
                                           platform::isRegularFile(installPath(baseFolder, kJClicArchive)),
                                           platform::isRegularFile(installPath(baseFolder, kPlayerScript)));
    if (chosen == ProjectPlayer::JClic)
        return {projectCommand(baseFolder, project), std::nullopt};
    // Returning here keeps an empty project from starting the server or becoming the page's
    // choice. The JClic branch above passes an empty project on to projectCommand().
    if (project.empty())
        return {};
    return {std::nullopt, browser.choose(baseFolder, project)};
}

ListChoice chooseFromList(Session& session, std::string_view listMask, const std::string& selectedPath)
{
    applyClickRule(listMask, selectedPath, session.currentProject);
    return {session.baseFolder, session.currentProject};
}

} // namespace quintavo::player
