// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quintavo::player {

// How long the page may go without asking for the choice before it counts as closed;
// it asks four times a second, and a browser slows the timers of a tab in the background to
// once a second.
inline constexpr std::chrono::seconds kQuietPage{3};
// How long after the browser was asked to open the page a choice still waits for that
// page rather than opening another: a browser's first start takes seconds.
inline constexpr std::chrono::seconds kPageStartGrace{15};

struct CurrentChoice {
    std::uint64_t number = 0; // counts the choices, so choosing a project again restarts it
    std::size_t row = 0;      // the project's row in projectPath()
    std::string title;        // the project's name, in UTF-8
};

// The projects chosen in this run and the current one, shared by the window's thread,
// which chooses, and the server's, which serves the page that follows. Projects are kept
// by row in the order they were first chosen; the server serves those rows only.
class ChoiceBoard {
public:
    using Clock = std::chrono::steady_clock;

    // Makes `projectPath` the current choice. True when the browser is to be opened on
    // the page: no page has asked for the choice within kQuietPage, and none is still
    // starting from an earlier opening.
    [[nodiscard]] bool choose(const std::string& projectPath, Clock::time_point now);

    // The page asked for the current choice.
    [[nodiscard]] std::optional<CurrentChoice> polled(Clock::time_point now);

    [[nodiscard]] std::optional<CurrentChoice> current() const;
    [[nodiscard]] std::size_t rows() const;
    [[nodiscard]] std::optional<std::string> projectPath(std::size_t row) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_paths;
    std::optional<CurrentChoice> m_current;
    std::optional<Clock::time_point> m_lastPoll;
    std::optional<Clock::time_point> m_opened;
};

// The name a page shows for the project at `path`: its file name less ".jclic.zip" or
// ".zip" (any letter case), in UTF-8 with each byte that is not UTF-8 shown as U+FFFD.
[[nodiscard]] std::string projectTitle(const std::string& path);

} // namespace quintavo::player
