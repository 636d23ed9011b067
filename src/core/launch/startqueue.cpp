// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/startqueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

namespace quintavo {

// Runs posted starts one at a time on a single thread. post appends to the waiting list, serve
// takes from its front, and finish waits until the list is empty and no start is running; one
// mutex guards that state. The thread holds its own share of the Queue, so it can go on using it
// once detached from a destroyed StartQueue.
struct StartQueue::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    bool starting = false;
    bool closing = false;

    bool idle() const { return waiting.empty() && !starting; }

    void serve()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !waiting.empty() || closing; });
            if (waiting.empty())
                return;
            std::function<void()> start = std::move(waiting.front());
            waiting.pop_front();
            // Set before the lock is dropped: the list may be empty by now, and idle() must stay
            // false while this start runs.
            starting = true;
            lock.unlock();
            start();
            lock.lock();
            starting = false;
            changed.notify_all();
        }
    }
};

StartQueue::StartQueue(ThreadSetting setting)
{
    auto queue = std::make_shared<Queue>();
    try {
        m_thread = std::thread([queue, setting = std::move(setting)] {
            if (setting)
                setting([&queue] { queue->serve(); });
            else
                queue->serve();
        });
    } catch (const std::system_error&) {
        // m_queue stays null, which is how post knows to run the start on the caller's own thread.
        return;
    }
    m_queue = std::move(queue);
}

StartQueue::~StartQueue()
{
    if (!m_queue)
        return;
    bool idle = false;
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->closing = true;
        idle = m_queue->idle();
    }
    m_queue->changed.notify_all();
    // An idle thread ends at once; one held by a start is left to the process's end.
    if (idle)
        m_thread.join();
    else
        m_thread.detach();
}

void StartQueue::post(std::function<void()> start)
{
    if (!m_queue) {
        start();
        return;
    }
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->waiting.push_back(std::move(start));
    }
    m_queue->changed.notify_all();
}

bool StartQueue::finish(std::chrono::milliseconds patience)
{
    if (!m_queue)
        return true;
    std::unique_lock lock(m_queue->mutex);
    return m_queue->changed.wait_for(lock, patience, [this] { return m_queue->idle(); });
}

} // namespace quintavo
