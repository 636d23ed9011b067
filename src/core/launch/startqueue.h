// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quintavo {

// Runs the program starts the window asks for on a thread of its own, one after the
// other in the order asked for. A start waits on the file system (its working folder is
// the projects folder, often on a share that may stop answering), and the window's thread
// never does. Order matters: JClic gives its window to the project of the last start.
class StartQueue {
public:
    // What the queue's thread runs inside: `serve`, the thread's whole work, wrapped in
    // what the starts need on that thread (COM, for the shell's starts on Windows).
    using ThreadSetting = std::function<void(const std::function<void()>& serve)>;

    // The thread is made here, before any start is asked for: a thread made later could
    // wait to begin (under Wine, while another thread waits on a share that stopped
    // answering), and its maker with it.
    explicit StartQueue(ThreadSetting setting = {});
    // Never waits for a start under way, which then ends with the process.
    ~StartQueue();
    StartQueue(const StartQueue&) = delete;
    StartQueue& operator=(const StartQueue&) = delete;

    // Queues `start` behind the ones asked for before. With no thread to be had, it runs
    // here and now.
    void post(std::function<void()> start);

    // Waits at most `patience` for the starts asked for to be made; true when none is
    // left, false when one still waits on the system.
    [[nodiscard]] bool finish(std::chrono::milliseconds patience);

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue; // none when no thread could be made
    std::thread m_thread;
};

} // namespace quintavo
