// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/startqueue.h"

#include <gtest/gtest.h>

#include <chrono>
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

TEST(StartQueueTest, NothingAskedForIsFinishedAtOnce)
{
    StartQueue queue;
    EXPECT_TRUE(queue.finish(0ms));
}

} // namespace
