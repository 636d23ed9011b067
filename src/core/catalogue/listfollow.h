// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/followschedule.h"
#include "core/catalogue/offthreadread.h"
#include "core/catalogue/projectlist.h"
#include "core/catalogue/readschedule.h"

#include "platform/folderwatch.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quintavo {

// What only the project list's toolkit can do for the list to follow its folder.
class FollowHost {
public:
    // Runs `read` on a thread of its own, never waited for: one stuck on a share that
    // stopped answering may never end.
    virtual void runOnWorker(std::function<void()> read) = 0;
    // Calls ListFollow::wake() on the list's thread once `wait` has passed (at once for
    // none); never, for nothing. Each call replaces the one before.
    virtual void wakeAfter(std::optional<std::chrono::milliseconds> wait) = 0;
    // The list can be seen: shown, its window not minimised.
    virtual bool inView() const = 0;

protected:
    ~FollowHost() = default;
};

// How a project list follows its folder, the same in every window: it reads the folder
// anew after a real change of its font or row height (when ReadSchedule says), on a change
// in the folder, on the window's activation again and at the share interval (when
// FollowSchedule says), each read on a worker, one at a time. The list hands back on its
// own thread what the workers and the folder's watch tell it.
class ListFollow {
public:
    // `handBack` runs on a worker and passes its rows on to the list's thread (posts
    // them), where they go to rowsBack().
    ListFollow(ProjectList& list, FollowHost& host, std::function<void(ReadResult)> handBack);
    ~ListFollow() { stop(); }
    ListFollow(const ListFollow&) = delete;
    ListFollow& operator=(const ListFollow&) = delete;

    // The list has read its entered folder on its own thread, before the window shows.
    // From now on the folder is watched: `tellNews` runs on the watch's thread and posts
    // each news to the list's thread, where it goes to news().
    void folderRead(std::function<void(platform::FolderNews)> tellNews);
    void news(platform::FolderNews news);
    // The moment FollowHost::wakeAfter() asked for.
    void wake();
    // The window is active again: a pupil back from JClic finds the folder as it is now.
    void activatedAgain() { askRead(); }

    // A real change of the list's font or row height (`changing`: in the middle of a
    // change of size or font; `shown`: the list is shown), the end of the change under
    // way, the list showing: each answers whether the list starts afresh, its folder
    // read anew on a worker: the list then drops its selection and goes to its top, so
    // that what the user picks meanwhile stays picked when the rows come.
    [[nodiscard]] bool rebuilt(bool changing, bool shown) { return startsAfresh(m_schedule.requested(changing, shown)); }
    [[nodiscard]] bool changeEnded(bool shown) { return startsAfresh(m_schedule.changeEnded(shown)); }
    [[nodiscard]] bool shows(bool changing) { return startsAfresh(m_schedule.shown(changing)); }

    // A worker's rows, back on the list's thread: true when the list is to take them
    // (ProjectList::accept); false when they change nothing seen, stale or the same,
    // and the list is left alone so that nothing flickers.
    [[nodiscard]] bool rowsBack(ReadResult& result);

    // A worker is still reading the folder (or has just handed its rows back): one stuck
    // on a share that stopped answering never ends.
    [[nodiscard]] bool readsUnderWay() const { return m_follow.readInFlight() || m_mailbox.use_count() > 1; }

    // No news and no rows come any more: a worker still reading is left to finish on its
    // own, and its rows then go nowhere.
    void stop();

private:
    bool startsAfresh(bool due);
    void askRead();
    void launchRead();
    void armWake();

    ProjectList& m_list;
    FollowHost& m_host;
    ReadSchedule m_schedule;
    FollowSchedule m_follow;
    std::shared_ptr<ReadMailbox> m_mailbox;
    // Made once the folder is read; gone before the mailbox closes, so no news comes late.
    std::unique_ptr<platform::FolderWatch> m_watch;
};

} // namespace quintavo
