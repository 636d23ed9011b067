// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/startqueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace quintavo;
using namespace std::chrono_literals;

namespace {

// Starts are made off the caller's thread, each once, in the order they were asked for:
// JClic shows the project of the last start.
TEST(StartQueueTest, MakesEachStartOnItsOwnThreadInOrder)
{
    std::mutex mutex;
    std::vector<int> made;
    std::vector<std::thread::id> threads;
    StartQueue queue;
    constexpr int kStarts = 50;
    for (int i = 0; i < kStarts; ++i)
        queue.post([&, i] {
            const std::lock_guard lock(mutex);
            made.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    ASSERT_TRUE(queue.finish(10s));
    const std::lock_guard lock(mutex);
    ASSERT_EQ(made.size(), static_cast<std::size_t>(kStarts));
    for (int i = 0; i < kStarts; ++i) {
        EXPECT_EQ(made[i], i);
        EXPECT_NE(threads[i], std::this_thread::get_id());
    }
}

// A start held by the system (a working folder on a share that stopped answering) holds
// neither the caller nor the queue's owner as it goes; the start asked for after it is
// still made once the system answers.
TEST(StartQueueTest, AStuckStartHoldsUpNothingButTheStartsBehindIt)
{
    auto answer = std::make_shared<std::promise<void>>();
    auto later = std::make_shared<std::promise<void>>();
    std::shared_future<void> answered = answer->get_future().share();
    {
        StartQueue queue;
        queue.post([answered] { answered.wait(); });
        queue.post([later] { later->set_value(); });
        EXPECT_FALSE(queue.finish(50ms));
        // Leaving the scope must not wait for the stuck start: if it did, the test would
        // hang here until CTest's time-out.
    }
    std::future<void> made = later->get_future();
    EXPECT_EQ(made.wait_for(0ms), std::future_status::timeout);
    answer->set_value();
    EXPECT_EQ(made.wait_for(10s), std::future_status::ready);
}

// The thread, in its setting, is there before any start is asked for (under Wine a thread
// made while another waits on a share that stopped answering does not begin, and its maker
// waits too), and every start runs inside the setting, on that thread (the shell's starts
// fail on Windows without COM on their thread).
TEST(StartQueueTest, MakesItsThreadFirstAndEveryStartInsideItsSetting)
{
    std::mutex mutex;
    std::thread::id settingThread;
    bool inside = false;
    std::vector<bool> madeInside;
    std::promise<void> entered;
    {
        StartQueue queue([&](const std::function<void()>& serve) {
            {
                const std::lock_guard lock(mutex);
                settingThread = std::this_thread::get_id();
                inside = true;
            }
            entered.set_value();
            serve();
            const std::lock_guard lock(mutex);
            inside = false;
        });
        ASSERT_EQ(entered.get_future().wait_for(10s), std::future_status::ready)
            << "the queue's thread was not made before a start was asked for";
        for (int i = 0; i < 3; ++i)
            queue.post([&] {
                const std::lock_guard lock(mutex);
                madeInside.push_back(inside && settingThread == std::this_thread::get_id());
            });
        ASSERT_TRUE(queue.finish(10s));
    }
    const std::lock_guard lock(mutex);
    EXPECT_EQ(madeInside, std::vector<bool>(3, true));
    EXPECT_FALSE(inside) << "the setting was not left when the queue ended";
}

TEST(StartQueueTest, NothingAskedForIsFinishedAtOnce)
{
    StartQueue queue;
    EXPECT_TRUE(queue.finish(0ms));
}

} // namespace
