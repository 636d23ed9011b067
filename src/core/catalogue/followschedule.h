// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

namespace quintavo {

// How soon a list follows its folder.
struct FollowTiming {
    // After the last change notice.
    std::chrono::milliseconds settle{500};
    // Between reads where notices do not come.
    std::chrono::milliseconds shareInterval{15000};
};

// How a list follows its folder: which events read it again, and that it is read once at
// a time. A change notice reads it once the notices have stopped for the settle time, so
// a project being copied in is read once, when the copy ends; where notices do not come
// (a network share, a folder that cannot be watched) it is read at every interval while
// the list is shown. Only one read is ever in flight: a read asked for meanwhile waits for
// it and is merged into one read after it, whose rows supersede the ones in flight. So a
// share that stopped answering holds one reader, however long it stays away.
//
// Each call that may start a read answers whether the caller is to start one now; the
// caller then reports its end with readEnded(). The clock is the caller's: each call that
// depends on time takes the moment it happens at.
class FollowSchedule {
public:
    using Moment = std::chrono::steady_clock::time_point;

    // The share interval may be given in this environment variable, in milliseconds: the
    // tests use a shorter one.
    static constexpr const char* kShareIntervalVariable = "QUINTAVO_SHARE_INTERVAL_MS";
    // The timing, with the share interval `shareIntervalText` gives when that is a whole
    // number of milliseconds from 1 to a day's (null or anything else: the usual one).
    [[nodiscard]] static FollowTiming timingFrom(const char* shareIntervalText);

    FollowSchedule() = default;
    explicit FollowSchedule(FollowTiming timing)
        : m_timing(timing)
    {
    }

    // A read for any other reason (the list rebuilt, the window activated again).
    [[nodiscard]] bool asked();
    // The system reported a change in the folder.
    void noticed(Moment now);
    // No change notices come for this folder: it is read every interval from now on.
    void notNoticed(Moment now);
    // The caller's timer went off (or any other moment): whether a read is to start.
    // `shown`: the list is shown, which the interval's reads need.
    [[nodiscard]] bool wake(Moment now, bool shown);
    // When the caller is to call wake() next; nothing while no read is waiting for a
    // moment.
    [[nodiscard]] std::optional<Moment> nextWake() const;
    // How long from `now` until then, whole milliseconds rounded up, none when already
    // due; nothing while no read is waiting for a moment.
    [[nodiscard]] std::optional<std::chrono::milliseconds> wakeIn(Moment now) const;
    // The read in flight has ended: whether the read merged meanwhile is to start now.
    [[nodiscard]] bool readEnded(Moment now);

    [[nodiscard]] bool readInFlight() const { return m_inFlight; }

private:
    [[nodiscard]] bool start();

    FollowTiming m_timing;
    bool m_inFlight = false;
    bool m_merged = false;
    std::optional<Moment> m_lastNotice;
    bool m_polled = false;
    Moment m_nextPoll{};
};

} // namespace quintavo
