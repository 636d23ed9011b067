// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/choiceboard.h"

#include "core/player/textescape.h"
#include "platform/pathsyntax.h"

#include <algorithm>

namespace quintavo::player {

namespace {

// Records which project is current and decides whether the browser must be opened for it. The
// window's thread calls choose() and the page's requests arrive through polled(); the times those
// two leave behind tell choose() whether a page is alive or still loading. The mutex guards all of
// this state, and results are returned as copies, so nothing refers into the board after the lock
// is released.
bool endsWithAnyCase(std::string_view text, std::string_view lowerEnd)
{
    if (text.size() < lowerEnd.size())
        return false;
    return std::equal(lowerEnd.begin(), lowerEnd.end(), text.end() - static_cast<std::ptrdiff_t>(lowerEnd.size()),
                      [](char wanted, char c) { return wanted == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
}

} // namespace

bool ChoiceBoard::choose(const std::string& projectPath, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    auto found = std::find(m_paths.begin(), m_paths.end(), projectPath);
    if (found == m_paths.end())
        found = m_paths.insert(m_paths.end(), projectPath);
    const auto row = static_cast<std::size_t>(found - m_paths.begin());
    const std::uint64_t number = m_current ? m_current->number + 1 : 1;
    // Set before the decision below, so a page that already follows finds the new choice at its
    // next poll.
    m_current = CurrentChoice{number, row, projectTitle(projectPath)};

    const bool pagePolling = m_lastPoll && now - *m_lastPoll < kQuietPage;
    // Starting means no poll since the last opening. Opened at 0 s and never polled, a choice at
    // 10 s waits and one at 20 s opens again; polled at 1 s and then closed, a choice at 5 s opens
    // at once.
    const bool pageStarting = m_opened && (!m_lastPoll || *m_lastPoll < *m_opened) && now - *m_opened < kPageStartGrace;
    if (pagePolling || pageStarting)
        return false;
    m_opened = now;
    return true;
}

std::optional<CurrentChoice> ChoiceBoard::polled(Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    m_lastPoll = now;
    return m_current;
}

std::optional<CurrentChoice> ChoiceBoard::current() const
{
    const std::lock_guard lock(m_mutex);
    return m_current;
}

std::size_t ChoiceBoard::rows() const
{
    const std::lock_guard lock(m_mutex);
    return m_paths.size();
}

std::optional<std::string> ChoiceBoard::projectPath(std::size_t row) const
{
    const std::lock_guard lock(m_mutex);
    if (row >= m_paths.size())
        return std::nullopt;
    return m_paths[row];
}

std::string projectTitle(const std::string& path)
{
    std::string_view name = path;
    const auto cut = std::find_if(name.rbegin(), name.rend(), platform::endsFolderPart);
    name.remove_prefix(static_cast<std::size_t>(name.rend() - cut));
    // The longer ending comes first, or "a.jclic.zip" would become "a.jclic". A file named just
    // ".zip" keeps its name, so the title is not emptied.
    for (const std::string_view extension : {std::string_view(".jclic.zip"), std::string_view(".zip")}) {
        if (name.size() > extension.size() && endsWithAnyCase(name, extension)) {
            name.remove_suffix(extension.size());
            break;
        }
    }
    return validUtf8(name);
}

} // namespace quintavo::player
