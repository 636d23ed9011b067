// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintavo::jclic {

// The value a Java program started now gives the system property `property` ("user.home")
// when the options the runtime reads from the environment set it (-Duser.home=...):
// nothing when none does. The runtime reads JAVA_TOOL_OPTIONS first, then JDK_JAVA_OPTIONS
// with the command line, then _JAVA_OPTIONS, and the last setting it meets wins. An option
// holds no white space unless it is quoted ("..." or '...').
[[nodiscard]] std::optional<std::string> javaPropertyOption(std::string_view property, std::string_view toolOptions,
                                              std::string_view jdkOptions, std::string_view pickedUpOptions);

// The folder of the Java runtime whose program `javaProgram` is (links resolved): the
// runtime's programs sit in its "bin" folder, so two steps up. Empty when the path has no
// such two steps. `endsFolderPart` tells the platform's separators.
[[nodiscard]] std::string javaRuntimeFolder(std::string_view javaProgram, bool (*endsFolderPart)(char));

} // namespace quintavo::jclic
