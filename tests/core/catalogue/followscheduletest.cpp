// SPDX-License-Identifier: GPL-3.0-or-later
// When a list that follows its folder reads it: each case a run of events at moments in
// milliseconds, with whether each starts a read and when the list is to wake next, worked
// out by hand from the rules (settle 500 ms after the last notice, a share read every
// 15 s while shown, counted from the end of the last read, one read in flight).
#include "core/catalogue/followschedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo {
namespace {

using namespace std::chrono_literals;

// Drives FollowSchedule through scripted events and checks its answers after each one. Notices and
// the lack of them only move the next wake, while a wake, a request or the end of a read may also
// start a read. No real clock is read: every moment is a fixed start plus an offset, so nothing
// waits. Two smaller tests cover the wait handed to a timer and the reading of the share interval
// from text.
enum class Step {
    Notice,    // a change notice
    NoNotices, // the folder is found to send none
    Wake,      // the timer, the list shown
    WakeHidden,
    Ask, // a rebuild or the window activated again
    End, // the read in flight ends
};

// Stands for an empty nextWake(); no case uses a negative moment, so it cannot be mistaken for
// one.
constexpr int kNever = -1;

// The moment counts from the start of the case, not from the event before. The last two fields are
// what must hold once the step is done; a notice reports no start, so its flag is false.
struct Event {
    Step step;
    int at;
    bool starts;
    int nextWake;
};

struct Case {
    const char* what;
    std::vector<Event> events;
};

TEST(FollowScheduleTest, ReadsAsTheEventsSayAndOneAtATime)
{
    // In the first case the notice at 400 moves the wake to 900, so the wake at 700 starts nothing
    // and leaves 900 standing. In the second the wake at 1100 finds a read in flight: no wake is
    // left, and the owed read starts when the first ends at 3000. On a share, a read that ends at
    // 15400 puts the next at 30400; the list is hidden then, so that turn is skipped and the next
    // falls at 45400.
    const Case cases[] = {
        {"a copy in progress is read once, when its notices stop",
         {{Step::Notice, 0, false, 500},
          {Step::Notice, 200, false, 700},
          {Step::Notice, 400, false, 900},
          {Step::Wake, 700, false, 900},
          {Step::Wake, 900, true, kNever},
          {Step::End, 950, false, kNever},
          {Step::Wake, 2000, false, kNever}}},
        {"a notice during a read is read after it",
         {{Step::Notice, 0, false, 500},
          {Step::Wake, 500, true, kNever},
          {Step::Notice, 600, false, 1100},
          {Step::Wake, 1100, false, kNever},
          {Step::End, 3000, true, kNever},
          {Step::End, 3100, false, kNever}}},
        {"reads asked for during a read are merged into one after it",
         {{Step::Ask, 0, true, kNever},
          {Step::Ask, 10, false, kNever},
          {Step::Ask, 20, false, kNever},
          {Step::End, 100, true, kNever},
          {Step::End, 200, false, kNever},
          {Step::Ask, 300, true, kNever}}},
        {"on a share, a read every interval while shown, counted from the end of the last",
         {{Step::NoNotices, 0, false, 15000},
          {Step::Wake, 14999, false, 15000},
          {Step::Wake, 15000, true, kNever},
          {Step::End, 15400, false, 30400},
          {Step::WakeHidden, 30400, false, 45400},
          {Step::Wake, 45400, true, kNever}}},
        {"a share that stops answering holds one read, whatever comes meanwhile",
         {{Step::NoNotices, 0, false, 15000},
          {Step::Wake, 15000, true, kNever},
          {Step::Wake, 30000, false, kNever},
          {Step::Ask, 40000, false, kNever},
          {Step::Wake, 600000, false, kNever},
          {Step::End, 700000, true, kNever},
          {Step::End, 700100, false, 715100}}},
        {"a read asked for otherwise stands for the interval's",
         {{Step::NoNotices, 0, false, 15000},
          {Step::Ask, 10000, true, kNever},
          {Step::End, 10500, false, 25500},
          {Step::Wake, 15000, false, 25500}}},
        {"a notice and the interval, whichever comes first",
         {{Step::NoNotices, 0, false, 15000},
          {Step::Notice, 14800, false, 15000},
          {Step::Wake, 15000, true, 15300},
          {Step::Wake, 15300, false, kNever},
          {Step::End, 16000, true, kNever},
          {Step::End, 16100, false, 31100}}},
        {"found again to send no notices, the interval runs on",
         {{Step::NoNotices, 0, false, 15000},
          {Step::NoNotices, 10000, false, 15000}}},
    };
    // Well away from the clock's zero, so a moment left at its default would not match an expected
    // one.
    const FollowSchedule::Moment start{1000h};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One schedule lasts for the whole case, because each answer depends on the events before
        // it.
        FollowSchedule schedule;
        for (const Event& e : c.events) {
            SCOPED_TRACE("at " + std::to_string(e.at) + " ms");
            const FollowSchedule::Moment now = start + std::chrono::milliseconds(e.at);
            // Stays false for the two steps whose calls return nothing.
            bool starts = false;
            switch (e.step) {
            case Step::Notice:
                schedule.noticed(now);
                break;
            case Step::NoNotices:
                schedule.notNoticed(now);
                break;
            case Step::Wake:
            case Step::WakeHidden:
                // Both timer steps share this call; the second argument tells whether the list is
                // shown.
                starts = schedule.wake(now, e.step == Step::Wake);
                break;
            case Step::Ask:
                starts = schedule.asked();
                break;
            case Step::End:
                // The end of a read can start the next at once: after requests at 0, 10 and 20,
                // the end at 100 starts a single read for the last two, and the end at 200 starts
                // none.
                starts = schedule.readEnded(now);
                break;
            }
            EXPECT_EQ(starts, e.starts);
            const std::optional<FollowSchedule::Moment> next = schedule.nextWake();
            // The text after the check is evaluated only when it fails, that is when there is a
            // moment to dereference.
            if (e.nextWake == kNever)
                EXPECT_FALSE(next) << "wakes at " << (*next - start).count();
            else
                EXPECT_EQ(next, start + std::chrono::milliseconds(e.nextWake));
        }
    }
}

TEST(FollowScheduleTest, TellsHowLongUntilItsNextMoment)
{
    const FollowSchedule::Moment start{1000h};
    FollowSchedule schedule;
    // With no event yet there is nothing to wait for, which is told apart from a wait of zero.
    EXPECT_FALSE(schedule.wakeIn(start));
    schedule.noticed(start);
    EXPECT_EQ(schedule.wakeIn(start), 500ms);
    // 500 less 199.5 leaves 300.5 ms. A timer set to 300 would fire before the moment and find
    // nothing due.
    EXPECT_EQ(schedule.wakeIn(start + 199500us), 301ms) << "rounded up, so the timer never wakes early";
    EXPECT_EQ(schedule.wakeIn(start + 500ms), 0ms);
    // The moment passed 1.5 s ago, and the wait stops at zero instead of going negative.
    EXPECT_EQ(schedule.wakeIn(start + 2s), 0ms) << "a moment gone by is due at once";
}

TEST(FollowScheduleTest, TheShareIntervalMayBeGivenInMilliseconds)
{
    // Only a whole number from 1 to 86400000 is taken. Zero, a sign, a leading space, a unit, a
    // fraction or a number too large gives the default of 15000, as does having no text.
    const struct {
        const char* text;
        long long milliseconds;
    } cases[] = {
        {nullptr, 15000}, {"2000", 2000}, {"1", 1},          {"0", 15000},
        {"-5", 15000},    {"", 15000},    {"15s", 15000},    {" 2000", 15000},
        {"2.5", 15000},   {"99999999999999999999", 15000}, {"86400000", 86400000}, {"86400001", 15000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        const FollowTiming timing = FollowSchedule::timingFrom(c.text);
        EXPECT_EQ(timing.shareInterval.count(), c.milliseconds);
        // The text changes the share interval alone; the settle time is the same for every input.
        EXPECT_EQ(timing.settle.count(), 500);
    }
}

} // namespace
} // namespace quintavo
