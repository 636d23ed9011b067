// SPDX-License-Identifier: GPL-3.0-or-later
// The list box's rules both windows share: which key presses raise its click, and when
// it reads its folder anew.
#include "core/catalogue/listselection.h"
#include "core/catalogue/readschedule.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    void selectRow(int row) override { m_caret = m_selected = row; }
    void passKeyOn() override
    {
        ++passedOn;
        if (m_rows == 0)
            return;
        const int from = m_caret < 0 ? 0 : m_caret;
        switch (key) {
        case ListKey::Up:
            selectRow(m_caret < 0 ? 0 : std::max(from - 1, 0));
            break;
        case ListKey::Down:
            selectRow(m_caret < 0 ? 0 : std::min(from + 1, m_rows - 1));
            break;
        case ListKey::Home:
            selectRow(0);
            break;
        case ListKey::End:
            selectRow(m_rows - 1);
            break;
        case ListKey::Other:
            break;
        }
    }

    ListKey key = ListKey::Other;
    int passedOn = 0;

private:
    int m_rows;
    int m_caret;
    int m_selected;
};

struct KeyCase {
    const char* name;
    int rows, caret, selected;
    ListKey key;
    bool click;
    int selectedAfter;
    bool passedOn;
};

TEST(ListKeyRuleTest, SelectsAndClicksAsAListBoxDoes)
{
    const KeyCase cases[] = {
        // Nothing selected yet: the key picks a row of its own and raises the click.
        {"first Down takes the caret's row", 3, 1, -1, ListKey::Down, true, 1, false},
        {"first Up takes the caret's row", 3, 2, -1, ListKey::Up, true, 2, false},
        {"first arrow with no caret takes the first row", 3, -1, -1, ListKey::Down, true, 0, false},
        {"first Home takes the first row", 3, 0, -1, ListKey::Home, true, 0, false},
        {"first End takes the last row", 3, 0, -1, ListKey::End, true, 2, false},
        {"first End with the caret further down", 5, 3, -1, ListKey::End, true, 4, false},
        // A selection: the list box moves, and only a move raises the click.
        {"Down moves", 3, 0, 0, ListKey::Down, true, 1, true},
        {"Up on the first row stays", 3, 0, 0, ListKey::Up, false, 0, true},
        {"End moves to the last", 3, 0, 0, ListKey::End, true, 2, true},
        {"End on the last row stays", 3, 2, 2, ListKey::End, false, 2, true},
        {"Home moves to the first", 3, 2, 2, ListKey::Home, true, 0, true},
        {"other keys pass", 3, 1, 1, ListKey::Other, false, 1, true},
        // No rows: nothing to choose.
        {"End in an empty list", 0, -1, -1, ListKey::End, false, -1, true},
        {"Down in an empty list", 0, -1, -1, ListKey::Down, false, -1, true},
        {"other keys pass with nothing selected", 3, 0, -1, ListKey::Other, false, -1, true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeList list(c.rows, c.caret, c.selected);
        list.key = c.key;
        EXPECT_EQ(pressListKey(list, c.key), c.click);
        EXPECT_EQ(list.selectedRow(), c.selectedAfter);
        EXPECT_EQ(list.passedOn, c.passedOn ? 1 : 0);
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
