// SPDX-License-Identifier: GPL-3.0-or-later
// File names, masks and paths from anywhere go through the listing and command rules.
// The wildcard matcher is checked against a plain table-filling matcher; the other rules
// against the promises their callers rely on.
#include "core/catalogue/clickrule.h"
#include "core/catalogue/wildcardmask.h"
#include "core/launch/installertable.h"
#include "core/launch/projectcommand.h"
#include "platform/namecollator.h"
#include "rownames.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace quintavo;
using test::namesOf;
using test::rowsOf;

namespace {

// Aborts instead of using assert, so a broken promise still stops the run in a build with NDEBUG,
// and the fuzzer reports the input as a crash.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Folds only A to Z. Bytes from 0x80 up pass unchanged, so accented letters in UTF-8 keep their
// case and never compare equal to their other form.
unsigned char lowerAscii(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// Works on its own copy. The bytes of a multi-byte UTF-8 character all lie outside a to z, so they
// are left intact.
std::string upperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The length of the character at `at`: a well-formed UTF-8 sequence (RFC 3629, no
// overlong forms, no surrogates), else a single byte.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // The bounds test comes first, so a sequence cut short at the end of the text fails here
    // without a read past it.
    const auto continuation = [&](std::size_t i, unsigned char low, unsigned char high) {
        return at + i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF && continuation(1, 0x80, 0xBF))
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one above
        // 0x9F a surrogate. So E2 82 AC counts as one character of 3 bytes, while ED A0 80 falls
        // through to three single bytes.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (continuation(1, low, high) && continuation(2, 0x80, 0xBF))
            return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The same narrowing for four bytes: below 0x90 after 0xF0 is overlong, above 0x8F after
        // 0xF4 is past U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF))
            return 4;
    }
    return 1;
}

// Which (name position, pattern position) pairs can still reach a full match, filled from
// the end: "*" takes no character or one more, "?" exactly one, anything else one byte.
bool referenceMatch(std::string_view name, std::string_view pattern)
{
    // One row and one column more than the texts have bytes, for the positions just past their
    // ends.
    const std::size_t columns = pattern.size() + 1;
    std::vector<char> matches((name.size() + 1) * columns, 0);
    const auto at = [&](std::size_t n, std::size_t p) -> char& { return matches[n * columns + p]; };
    // Both texts used up is a match. The rest of this last column stays 0: name left over with no
    // pattern left cannot match.
    at(name.size(), pattern.size()) = 1;
    // Each cell reads only cells with a greater name or pattern position, so both loops must run
    // downwards. Testing before the decrement lets the unsigned counters stop after 0.
    for (std::size_t n = name.size() + 1; n-- > 0;) {
        for (std::size_t p = pattern.size(); p-- > 0;) {
            const bool more = n < name.size();
            // At the end of the name there is no lead byte to read, so utf8Length must not be
            // called.
            const std::size_t step = more ? utf8Length(name, n) : 0;
            bool result = false;
            // With name "ab" and pattern "*b", cell (1,1) matches "b", so (1,0) holds by taking
            // nothing, and (0,0) holds by letting the star take "a" and moving to (1,0).
            if (pattern[p] == '*')
                result = at(n, p + 1) || (more && at(n + step, p));
            else if (pattern[p] == '?')
                result = more && at(n + step, p + 1);
            else
                result = more && lowerAscii(pattern[p]) == lowerAscii(name[n]) && at(n + 1, p + 1);
            at(n, p) = result;
        }
    }
    return at(0, 0);
}

void checkWildcards(const std::string& name, const std::string& pattern, const std::string& other)
{
    const bool matched = matchesPattern(name, pattern);
    check(matched == referenceMatch(name, pattern));
    check(matchesPattern(upperAscii(name), pattern) == matched);
    check(matchesPattern(name, upperAscii(pattern)) == matched);
    check(matchesPattern(name, "*"));
    if (name.find_first_of("*?") == std::string::npos)
        check(matchesPattern(name, name));

    // A mask is its patterns taken in turn; empty ones match nothing.
    const std::string mask = pattern + ";" + other;
    const auto fits = [&](const std::string& part) {
        return !part.empty() && part.find(';') == std::string::npos && matchesPattern(name, part);
    };
    // A semicolon inside either text would split the mask into other parts than these two, so the
    // comparison is made only without one. With an empty pattern and "*.zip" the mask is ";*.zip",
    // and the second part alone decides.
    if (pattern.find(';') == std::string::npos && other.find(';') == std::string::npos)
        check(matchesMask(name, mask) == (fits(pattern) || fits(other)));
    for (const std::string_view part : splitMask(mask))
        check(!part.empty() && part.find(';') == std::string_view::npos);
}

void checkClickRule(const std::string& path, const std::string& before)
{
    const std::string_view name = fileNameOf(path);
    const std::size_t lastSlash = path.rfind('/');
    const std::size_t nameStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
    // Compares addresses, not just text: the name must be a view into the path itself. For
    // "a/b.zip" it starts at 2; for a path ending in a slash it is empty and starts at the path's
    // end.
    check(name.data() == path.data() + nameStart && name.size() == path.size() - nameStart);

    // A project's name ends in one of the mask's extensions, in any ASCII case.
    const auto endsIn = [&](const std::string& tail) {
        // The tail must be given in upper case. The size test guards the subtraction, which would
        // otherwise wrap round and make substr throw.
        return name.size() >= tail.size() && upperAscii(std::string(name.substr(name.size() - tail.size()))) == tail;
    };
    std::string current = before;
    applyClickRule("*.zip", path, current);
    // A path that does not fit the mask must leave the earlier choice as it was.
    check(current == (endsIn(".ZIP") ? path : before));
    current = before;
    applyClickRule("*.zip;*.jclic", path, current);
    check(current == (endsIn(".ZIP") || endsIn(".JCLIC") ? path : before));
}

void checkCommand(const std::string& baseFolder, const std::string& project)
{
    const std::vector<std::string> arguments = projectArguments(baseFolder, project);
    check(arguments.size() == 4);
    check(arguments[0] == "java" && arguments[1] == "-jar");
    // The base folder is joined as it stands, with no separator put in, so it has to bring its
    // own.
    check(arguments[2] == baseFolder + "jar/jclic.jar");
    check(arguments[3] == project);

    const std::string line = projectCommandLine(baseFolder, project);
    check(line == "java -jar \"" + baseFolder + "jar/jclic.jar\" \"" + project + "\"");
    check(line.starts_with("java -jar \"") && line.ends_with("\""));
}

void checkInstallers(const std::string& baseFolder, const std::string& choice)
{
    int reads = 0;
    const std::vector<std::string> started = matchingInstallers(baseFolder, [&] {
        ++reads;
        return choice;
    });
    // The choice is asked for afresh for each row, even after one has matched.
    check(reads == static_cast<int>(kInstallers.size()));
    std::vector<std::string> expected;
    for (const InstallerRow& row : kInstallers) {
        // The comparison is exact, case included, and more than one row may match; the results
        // keep the table's order.
        if (choice == row.choice)
            expected.push_back(baseFolder + std::string(row.relativePath[0]) + "/" + std::string(row.relativePath[1]));
    }
    check(started == expected);
}

// The rows' order depends on the names alone: not on the order they are read in, nor on
// which of them had their sort keys kept from an earlier read.
void checkRowOrder(const std::vector<std::string>& names)
{
    // Built once and kept for later inputs, as this runs again for each of them.
    static platform::NameCollator collator("es_ES");
    const FolderRows fresh = rowsOf(collator, names, {});
    const std::vector<std::string> order = namesOf(fresh);
    std::vector<std::string> sortedInput = names;
    std::vector<std::string> sortedOutput = order;
    std::sort(sortedInput.begin(), sortedInput.end());
    std::sort(sortedOutput.begin(), sortedOutput.end());
    // Sorted copies compare equal only when no name was lost, added or changed, repeated names
    // included.
    check(sortedInput == sortedOutput);

    const std::vector<std::string> reversed(names.rbegin(), names.rend());
    check(namesOf(rowsOf(collator, reversed, {})) == order);
    check(namesOf(rowsOf(collator, reversed, fresh)) == order);
    // Keeps rows for the first half only, 2 of 5 names, so the next call mixes names with earlier
    // rows and names without.
    const FolderRows some = rowsOf(collator, {names.begin(), names.begin() + names.size() / 2}, {});
    check(namesOf(rowsOf(collator, names, some)) == order);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string first = input.ConsumeRandomLengthString();
    const std::string second = input.ConsumeRandomLengthString();
    const std::string third = input.ConsumeRemainingBytesAsString();

    checkWildcards(first, second, third);
    checkClickRule(first, second);
    checkCommand(first, second);
    checkInstallers(first, second);
    // The joined names share beginnings with the single ones, and an empty part makes duplicates:
    // with an empty second, the first name appears twice.
    checkRowOrder({first, second, third, first + second, second + third});
    return 0;
}
