// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quintavo::platform {

// The user's preferences as Java keeps them for the programs it runs (java.util.prefs):
// on POSIX one XML file a node under <user home>/.java/.userPrefs, shared with Java under
// Java's own lock; on Windows the registry under HKCU\Software\JavaSoft\Prefs, in Java's
// name and value code. A node is named by its path below the root, such as "edu/xtec".

// The user home a Java program started now would have: on POSIX the password database's
// home of the user, unless the runtime's environment options name another; on Windows the
// user's profile folder. Nothing when there is none.
[[nodiscard]] std::optional<std::string> javaUserHome();

// The name of the user's locale, as Java takes its language from it ("ca_ES.UTF-8",
// "pt-BR"); empty when none is set.
[[nodiscard]] std::string userLocaleName();

// The keys and values a node holds: none when it does not exist yet; nothing when it
// cannot be read whole (an unreadable or malformed file, a store that does not answer).
[[nodiscard]] std::optional<std::map<std::string, std::string>> readUserPreferences(std::string_view node);

// Adds to a node the entries whose keys it does not hold at the moment of writing,
// making the node if needed; an entry already there is kept as it is, whoever stored it.
// Safe against a Java program that writes the same store meanwhile. False when the store
// could not be written (nothing is then changed).
[[nodiscard]] bool addUserPreferences(std::string_view node, const std::vector<std::pair<std::string, std::string>>& entries);

} // namespace quintavo::platform
