// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/followschedule.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quintavo {

// Decides when a folder is to be read, from change notices, a poll interval and direct requests,
// without a timer or reader of its own. Each path to a read goes through start(), which lets one
// run and folds later requests into a single flag that readEnded() turns into one more read. The
// caller must therefore report the end of each read, or no other can start.
FollowTiming FollowSchedule::timingFrom(const char* shareIntervalText)
{
    FollowTiming timing;
    if (shareIntervalText == nullptr)
        return timing;
    const char* end = shareIntervalText + std::strlen(shareIntervalText);
    long long milliseconds = 0;
    // "2000" gives two seconds; "2000ms" stops before the end and keeps the usual interval.
    const auto [last, error] = std::from_chars(shareIntervalText, end, milliseconds);
    // Up to a day: a longer one would reach past what the clock counts.
    if (error == std::errc() && last == end && milliseconds > 0 && milliseconds <= 86400000)
        timing.shareInterval = std::chrono::milliseconds(milliseconds);
    return timing;
}

bool FollowSchedule::asked()
{
    return start();
}

void FollowSchedule::noticed(Moment now)
{
    m_lastNotice = now;
}

void FollowSchedule::notNoticed(Moment now)
{
    // A repeated report must not push the next poll back.
    if (m_polled)
        return;
    m_polled = true;
    m_nextPoll = now + m_timing.shareInterval;
}

bool FollowSchedule::wake(Moment now, bool shown)
{
    bool due = false;
    if (m_lastNotice && now >= *m_lastNotice + m_timing.settle) {
        m_lastNotice.reset();
        due = true;
    }
    // A read in flight stands for the interval's read: the next one counts from its end.
    if (m_polled && !m_inFlight && now >= m_nextPoll) {
        // Moved on even while the list is hidden, or nextWake() would stay in the past and the
        // timer would fire without pause.
        m_nextPoll = now + m_timing.shareInterval;
        due = due || shown;
    }
    return due && start();
}

std::optional<FollowSchedule::Moment> FollowSchedule::nextWake() const
{
    std::optional<Moment> next;
    if (m_lastNotice)
        next = *m_lastNotice + m_timing.settle;
    if (m_polled && !m_inFlight)
        next = next ? std::min(*next, m_nextPoll) : m_nextPoll;
    return next;
}

std::optional<std::chrono::milliseconds> FollowSchedule::wakeIn(Moment now) const
{
    const std::optional<Moment> next = nextWake();
    if (!next)
        return std::nullopt;
    // Rounded down, 0.4 ms left would become 0 and wake the caller before anything is due.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(*next - now), std::chrono::milliseconds(0));
}

bool FollowSchedule::readEnded(Moment now)
{
    m_inFlight = false;
    if (m_polled)
        m_nextPoll = now + m_timing.shareInterval;
    if (!m_merged)
        return false;
    m_merged = false;
    return start();
}

bool FollowSchedule::start()
{
    if (m_inFlight) {
        m_merged = true;
        return false;
    }
    m_inFlight = true;
    return true;
}

} // namespace quintavo
