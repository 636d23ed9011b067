// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/session.h"
#include "core/player/browserplayer.h"
#include "platform/programstart.h"

#include <optional>
#include <string>
#include <string_view>

namespace quintavo::player {

// Which player a choice of a project goes to.
enum class ProjectPlayer {
    JClic,   // JClic's command line, as always: when Java is found and JClic's archive is
             // there, and also when the HTML5 player is not installed (a start that then
             // fails stays as silent as it always was)
    Browser, // Java or JClic's archive is missing and JClic's HTML5 player is installed
             // beside the launcher
};

// The rule, from what the launcher found.
[[nodiscard]] ProjectPlayer playerFor(bool javaFound, bool archivePresent, bool browserPlayerPresent);

// What the front end starts for a choice: JClic's command, or the browser on the page's
// address (only when no page follows the choices already, and never for no project).
struct ChoiceStart {
    std::optional<platform::ProgramCommand> program;
    std::optional<std::string> pageAddress;
};

// Looks for `java` as the program start does and for the two archives in the install
// folder, then applies playerFor().
[[nodiscard]] ChoiceStart startForChoice(std::string_view baseFolder, const std::string& project, BrowserPlayer& browser);

// A choice in the project list, whatever raised it, after the click rule: the selected path
// (empty for none) became the session's current project if it fits the list's mask. Which
// player takes it is still to be looked up, and the look-up reads the disk, so the front
// end runs it where a wait harms nothing.
struct ListChoice {
    std::string baseFolder;
    std::string project;

    [[nodiscard]] ChoiceStart lookUp(BrowserPlayer& browser) const { return startForChoice(baseFolder, project, browser); }
};

[[nodiscard]] ListChoice chooseFromList(Session& session, std::string_view listMask, const std::string& selectedPath);

} // namespace quintavo::player
