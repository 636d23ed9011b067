// SPDX-License-Identifier: GPL-3.0-or-later
// The list box's rules both windows share: which key presses raise its click, and when
// it reads its folder anew.
#include "core/catalogue/listselection.h"
#include "core/catalogue/readschedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace quintavo {
namespace {

// A list box that moves as the system's does: the keys move the caret and the selection
// with it, one row at a time, Home and End to the ends.
class FakeList final : public SelectableList {
public:
    FakeList(int rows, int caret, int selected)
        : m_rows(rows)
        , m_caret(caret)
        , m_selected(selected)
    {
    }

    int rowCount() const override { return m_rows; }
    int caretRow() const override { return m_caret; }
    int selectedRow() const override { return m_selected; }
    void selectRow(int row) override
    {
        chosenByRule = row;
        move(row);
    }
    void passKeyOn() override
    {
        ++passedOn;
        if (m_rows == 0)
            return;
        const int from = m_caret < 0 ? 0 : m_caret;
        switch (key) {
        case ListKey::Up:
            move(m_caret < 0 ? 0 : std::max(from - 1, 0));
            break;
        case ListKey::Down:
            move(m_caret < 0 ? 0 : std::min(from + 1, m_rows - 1));
            break;
        case ListKey::Home:
            move(0);
            break;
        case ListKey::End:
            move(m_rows - 1);
            break;
        case ListKey::Other:
            break;
        }
    }

    ListKey key = ListKey::Other;
    int passedOn = 0;
    // The row the rule selected itself, rather than leaving the key to the list.
    std::optional<int> chosenByRule;

private:
    void move(int row) { m_caret = m_selected = row; }

    int m_rows;
    int m_caret;
    int m_selected;
};

struct KeyCase {
    const char* name;
    int rows, caret, selected;
    ListKey key;
    bool click;
    std::optional<int> chosen; // by the rule itself; none when the key goes to the list
};

TEST(ListKeyRuleTest, SelectsAndClicksAsAListBoxDoes)
{
    const KeyCase cases[] = {
        // Nothing selected yet: the rule picks a row itself and raises the click.
        {"first Down takes the caret's row", 3, 1, -1, ListKey::Down, true, 1},
        {"first Up takes the caret's row", 3, 2, -1, ListKey::Up, true, 2},
        {"first arrow with no caret takes the first row", 3, -1, -1, ListKey::Down, true, 0},
        {"first Home takes the first row", 3, 0, -1, ListKey::Home, true, 0},
        {"first End takes the last row", 3, 0, -1, ListKey::End, true, 2},
        {"first End with the caret further down", 5, 3, -1, ListKey::End, true, 4},
        // A selection: the key goes to the list box, and only a move it makes raises the
        // click.
        {"Down moves", 3, 0, 0, ListKey::Down, true, std::nullopt},
        {"Up on the first row stays", 3, 0, 0, ListKey::Up, false, std::nullopt},
        {"End moves to the last", 3, 0, 0, ListKey::End, true, std::nullopt},
        {"End on the last row stays", 3, 2, 2, ListKey::End, false, std::nullopt},
        {"Home moves to the first", 3, 2, 2, ListKey::Home, true, std::nullopt},
        {"other keys pass", 3, 1, 1, ListKey::Other, false, std::nullopt},
        // No rows: nothing to choose.
        {"End in an empty list", 0, -1, -1, ListKey::End, false, std::nullopt},
        {"Down in an empty list", 0, -1, -1, ListKey::Down, false, std::nullopt},
        {"other keys pass with nothing selected", 3, 0, -1, ListKey::Other, false, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeList list(c.rows, c.caret, c.selected);
        list.key = c.key;
        EXPECT_EQ(pressListKey(list, c.key), c.click);
        EXPECT_EQ(list.chosenByRule, c.chosen);
        EXPECT_EQ(list.passedOn, c.chosen ? 0 : 1);
    }
}

TEST(ReadScheduleTest, RowsReadBeforeTheFirstShowingStandForIt)
{
    ReadSchedule schedule;
    schedule.readDone();
    EXPECT_FALSE(schedule.requested(false, false));
    EXPECT_FALSE(schedule.requested(true, false));
    EXPECT_FALSE(schedule.changeEnded(false));
    EXPECT_FALSE(schedule.shown(false));
    // Shown, a real change reads anew.
    EXPECT_TRUE(schedule.requested(false, true));
    EXPECT_FALSE(schedule.changeEnded(true));
}

TEST(ReadScheduleTest, NothingReadYetReadsWhenTheListShows)
{
    ReadSchedule schedule;
    EXPECT_FALSE(schedule.requested(false, false));
    EXPECT_FALSE(schedule.shown(true)) << "not in the middle of a change";
    EXPECT_TRUE(schedule.changeEnded(true));
    EXPECT_FALSE(schedule.shown(false)) << "read once";
}

TEST(ReadScheduleTest, ChangesReadOnceWhenTheyEndAndOnlyWhileShown)
{
    ReadSchedule schedule;
    schedule.readDone();
    ASSERT_FALSE(schedule.shown(false));
    EXPECT_FALSE(schedule.requested(true, true));
    EXPECT_FALSE(schedule.requested(true, true));
    EXPECT_TRUE(schedule.changeEnded(true));
    EXPECT_FALSE(schedule.changeEnded(true));

    // Hidden: the read waits for the next showing.
    EXPECT_FALSE(schedule.requested(false, false));
    EXPECT_FALSE(schedule.changeEnded(false));
    EXPECT_TRUE(schedule.shown(false));
    EXPECT_FALSE(schedule.shown(false));
}

} // namespace
} // namespace quintavo
