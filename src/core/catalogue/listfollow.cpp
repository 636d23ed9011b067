// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/listfollow.h"

#include <cstdlib>

namespace quintavo {

// Connects the read schedule to the host's timer and worker and to the list. News, timer calls and
// requests go to the schedule; when it answers yes, a read is launched, and its result travels
// back through the mailbox. rowsBack() must be called for each result, since it tells the schedule
// that the read has ended. The timer is armed again after each such event.
ListFollow::ListFollow(ProjectList& list, FollowHost& host, std::function<void(ReadResult)> handBack)
    : m_list(list)
    , m_host(host)
    , m_follow(FollowSchedule::timingFrom(std::getenv(FollowSchedule::kShareIntervalVariable)))
    , m_mailbox(std::make_shared<ReadMailbox>(std::move(handBack)))
{
}

void ListFollow::folderRead(std::function<void(platform::FolderNews)> tellNews)
{
    m_schedule.readDone();
    m_watch = std::make_unique<platform::FolderWatch>(m_list.folder(), std::move(tellNews));
}

void ListFollow::news(platform::FolderNews news)
{
    const auto now = std::chrono::steady_clock::now();
    if (news == platform::FolderNews::Changed)
        m_follow.noticed(now);
    else
        m_follow.notNoticed(now);
    armWake();
}

void ListFollow::wake()
{
    if (m_follow.wake(std::chrono::steady_clock::now(), m_host.inView()))
        launchRead();
    armWake();
}

bool ListFollow::rowsBack(ReadResult& result)
{
    // A read merged while this one ran starts now, and its rows supersede these.
    if (m_follow.readEnded(std::chrono::steady_clock::now()))
        launchRead();
    armWake();
    return !m_list.tookUnseen(result);
}

void ListFollow::stop()
{
    // A read still running keeps its own share of the mailbox, so it can end after this object is
    // gone.
    m_watch.reset();
    m_mailbox->close();
}

bool ListFollow::startsAfresh(bool due)
{
    if (due)
        askRead();
    return due;
}

void ListFollow::askRead()
{
    if (m_follow.asked())
        launchRead();
    armWake();
}

void ListFollow::launchRead()
{
    // The request is made here, before the worker runs, and the task captures no pointer to this
    // object.
    m_host.runOnWorker([request = m_list.requestRead(), mailbox = m_mailbox] { mailbox->deliver(performRead(request)); });
}

void ListFollow::armWake()
{
    // An empty value is passed on too, when no read is waiting for a moment.
    m_host.wakeAfter(m_follow.wakeIn(std::chrono::steady_clock::now()));
}

} // namespace quintavo
