// SPDX-License-Identifier: GPL-3.0-or-later
// What typing and the mouse choose in the project list, the rules both windows follow.
#include "core/catalogue/rowclick.h"
#include "core/catalogue/typeahead.h"

#include "rownames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo {
namespace {

using std::chrono::milliseconds;

// Rows in the same order under any collation that knows these letters.
const std::vector<std::string> kNames{"Animales.zip", "\xC3\x81rbol.zip", "casa.zip", "colegio.zip",
                                      "Colores.zip", "\xC3\x91" "and\xC3\xBA.zip", "ola.zip"};
// Each value is the index of its name in kNames, so the two must keep the same order. The enum is
// unscoped so that its values serve as plain int rows in the tables and comparisons.
enum Row { Animales, Arbol, Casa, Colegio, Colores, Nandu, Ola, None = -1 };

// The time is absolute within its case, and one case makes it go backwards on purpose.
struct Keystroke {
    const char* text;
    int atMs;
    int selects; // the row the rule selects and raises, or None when the selection stays
};

struct TypingCase {
    const char* name;
    int selected;
    std::vector<Keystroke> keys;
};

TEST(TypeAheadTest, SelectsTheNextRowStartingWithWhatWasTyped)
{
    platform::NameCollator collator("es_ES");
    const FolderRows rows = test::rowsOf(collator, kNames);
    // The expected rows are indexes, so they mean something only if the collator keeps the names
    // in this order; the test stops here otherwise.
    ASSERT_EQ(test::namesOf(rows), kNames);

    // Keys up to 400 ms apart join: "c" then "o" at 400 looks for "co" and finds Colegio, while at
    // 401 "o" stands alone and finds Ola. A first letter looks from the row after the selected one
    // and wraps round; a longer prefix looks from the selected row itself. So with Casa selected,
    // "c" goes to Colegio, and "a" at 50 makes "ca", which does not fit Colegio and wraps round to
    // Casa.
    const TypingCase cases[] = {
        {"a letter, nothing selected", None, {{"c", 0, Casa}}},
        {"letters typed at once make one prefix", None, {{"c", 0, Casa}, {"o", 100, Colegio}}},
        {"a prefix no row fits leaves the selection", None, {{"c", 0, Casa}, {"o", 100, Colegio}, {"x", 200, None}}},
        {"a letter typed twice at once is a prefix of two", None, {{"c", 0, Casa}, {"c", 100, None}}},
        {"the interval itself still makes one prefix", None, {{"c", 0, Casa}, {"o", 400, Colegio}}},
        {"past the interval a letter starts afresh", None, {{"c", 0, Casa}, {"o", 401, Ola}}},
        {"the same letter later goes to the next row with it", None, {{"c", 0, Casa}, {"c", 500, Colegio}, {"c", 1000, Colores}}},
        {"a clock gone back starts afresh", None, {{"c", 1000, Casa}, {"o", 500, Ola}}},
        {"a first letter looks past the selected row", Casa, {{"c", 0, Colegio}}},
        {"and wraps round to the top", Colores, {{"c", 0, Casa}}},
        {"the selected row as the only fit stays, raising nothing", Animales, {{"a", 0, None}}},
        {"a longer prefix that fits the selected row keeps it", None, {{"c", 0, Casa}, {"a", 50, None}}},
        {"a longer prefix looks from the selected row", Casa, {{"c", 0, Colegio}, {"a", 50, Casa}}},
        {"a longer prefix stays on the selected row before the next that fits",
         None,
         {{"c", 0, Casa}, {"o", 50, Colegio}, {"l", 100, None}, {"o", 150, Colores}}},
        {"letter case is ignored", None, {{"A", 0, Animales}, {"O", 500, Ola}, {"c", 1000, Casa}, {"O", 1100, Colegio}}},
        {"an accented capital fits its small letter", None, {{"\xC3\xA1", 0, Arbol}}},
        {"an accented letter is not its plain one", Animales, {{"\xC3\xB1", 0, Nandu}, {"n", 500, None}}},
        {"a prefix of letters past ASCII", None, {{"\xC3\x91", 0, Nandu}, {"A", 100, None}, {"x", 150, None}, {"o", 600, Ola}}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept through all the keys of a case, since it holds the prefix typed so far, and made
        // anew for the next.
        TypeAhead typing;
        int selected = c.selected;
        for (const Keystroke& key : c.keys) {
            const int row = typing.typed(key.text, milliseconds(key.atMs), rows, selected);
            EXPECT_EQ(row, key.selects) << "typing \"" << key.text << "\" at " << key.atMs << " ms";
            // None means the selection stays, so the next key is still judged from the row
            // selected before.
            if (row != None)
                selected = row;
        }
    }
}

TEST(TypeAheadTest, AnEmptyListSelectsNothing)
{
    TypeAhead typing;
    // With no rows to look through, the answer must be None and not an index.
    EXPECT_EQ(typing.typed("a", milliseconds(0), FolderRows{}, None), None);
}

TEST(TypeAheadTest, PrintableCharactersTypeAndKeysDoNot)
{
    struct Case {
        const char* text;
        bool types;
    };
    // Control characters and 0x7F do not type, nor does an empty text; the space does. A letter of
    // two bytes in UTF-8 counts as one that types.
    const Case cases[] = {
        {"a", true}, {"Z", true}, {" ", true}, {"\xC3\xB1", true}, {"7", true},
        {"", false}, {"\r", false}, {"\t", false}, {"\b", false}, {"\x1B", false}, {"\x01", false}, {"\x7F", false},
    };
    // The number of the first byte is printed because control characters cannot be read in a
    // message; for the empty text it is the terminator, 0.
    for (const Case& c : cases)
        EXPECT_EQ(TypeAhead::types(c.text), c.types) << static_cast<int>(c.text[0]);
}

// Row -1 stands for a place with no row under the mouse.
struct MouseStep {
    enum Kind { Press, DoublePress, Release } kind;
    int row;
    bool chooses; // for a release
};

TEST(RowClickTest, AReleaseOnThePressedRowChoosesIt)
{
    struct Case {
        const char* name;
        std::vector<MouseStep> steps;
    };
    using S = MouseStep;
    // A release uses up its press, so a second release chooses nothing. A double press counts as a
    // press on its own row: after a click on row 0, a double press and release on row 1 choose row
    // 1. Row -1 is never chosen, even when press and release agree on it.
    const Case cases[] = {
        {"a click on a row", {{S::Press, 2, false}, {S::Release, 2, true}}},
        {"released on another row", {{S::Press, 2, false}, {S::Release, 3, false}}},
        {"pressed below the rows", {{S::Press, -1, false}, {S::Release, -1, false}}},
        {"dragged out of the rows", {{S::Press, 1, false}, {S::Release, -1, false}}},
        {"a release with no press", {{S::Release, 1, false}}},
        {"one press, one choice", {{S::Press, 1, false}, {S::Release, 1, true}, {S::Release, 1, false}}},
        {"a double click chooses twice",
         {{S::Press, 0, false}, {S::Release, 0, true}, {S::DoublePress, 0, false}, {S::Release, 0, true}}},
        {"a double click's second press moved to another row",
         {{S::Press, 0, false}, {S::Release, 0, true}, {S::DoublePress, 1, false}, {S::Release, 1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives through the whole case, as it must remember the pressed row between steps.
        RowClick click;
        std::vector<bool> chosen;
        std::vector<bool> expected;
        for (const MouseStep& step : c.steps) {
            if (step.kind == S::Press)
                click.pressed(step.row);
            else if (step.kind == S::DoublePress)
                click.doublePressed(step.row);
            else {
                // Only releases give an answer, so both lists grow here together and are compared
                // as sequences at the end.
                chosen.push_back(click.released(step.row));
                expected.push_back(step.chooses);
            }
        }
        EXPECT_EQ(chosen, expected);
    }
}

} // namespace
} // namespace quintavo
