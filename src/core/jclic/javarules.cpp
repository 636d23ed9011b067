// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/javarules.h"

#include <algorithm>
#include <vector>

namespace quintavo::jclic {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The options of one variable, split as the runtime splits them: at white space outside
// quotes, the quotes themselves dropped.
std::vector<std::string> splitOptions(std::string_view text)
{
    std::vector<std::string> options;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        // Trailing white space ends here, before an empty option could be added.
        if (i == text.size())
            break;
        std::string option;
        while (i < text.size() && !isSpace(text[i])) {
            const char c = text[i++];
            if (c == '"' || c == '\'') {
                // Only the same kind of quote closes, so the other kind inside is kept as text.
                // Quoted and bare stretches join into one option: -Da="b c"d gives "-Da=b cd". An
                // unclosed quote runs to the end of the text.
                const std::size_t close = text.find(c, i);
                const std::size_t end = close == std::string_view::npos ? text.size() : close;
                option.append(text.substr(i, end - i));
                i = close == std::string_view::npos ? end : end + 1;
            } else {
                option.push_back(c);
            }
        }
        options.push_back(std::move(option));
    }
    return options;
}

} // namespace

std::optional<std::string> javaPropertyOption(std::string_view property, std::string_view toolOptions,
                                              std::string_view jdkOptions, std::string_view pickedUpOptions)
{
    // The "=" belongs to the prefix so that a longer property name starting the same way does not
    // match.
    const std::string prefix = std::string("-D").append(property).append("=");
    std::optional<std::string> value;
    // Later matches overwrite earlier ones, so the last variable in this order wins, and within a
    // variable the last option. "-Dname=" yields an empty string, which differs from no value at
    // all.
    for (const std::string_view variable : {toolOptions, jdkOptions, pickedUpOptions})
        for (const std::string& option : splitOptions(variable))
            if (option.starts_with(prefix))
                value = option.substr(prefix.size());
    return value;
}

std::string javaRuntimeFolder(std::string_view javaProgram, bool (*endsFolderPart)(char))
{
    std::string_view rest = javaProgram;
    // One step drops the program's name, the next its folder: "/opt/jre/bin/java" becomes
    // "/opt/jre/bin", then "/opt/jre". With fewer than two separators the result is empty, which
    // schoolAnswerFiles() leaves out.
    for (int step = 0; step < 2; ++step) {
        const auto cut = std::find_if(rest.rbegin(), rest.rend(), endsFolderPart);
        if (cut == rest.rend())
            return {};
        // The distance from `cut` to rend() is the separator's index plus one; taking one off
        // drops the separator too.
        rest = rest.substr(0, static_cast<std::size_t>(rest.rend() - cut) - 1);
    }
    return std::string(rest);
}

} // namespace quintavo::jclic
