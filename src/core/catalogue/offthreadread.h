// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/folderrows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace quintavo {

// A re-read of a list's folder, made by the list's thread and carried out on a worker:
// it holds copies of all it needs, so the list may change or go while it runs, and a
// worker stuck on a share that stopped answering holds nothing of the list's.
struct ReadRequest {
    // Larger for each newer request: a result of an older one is stale.
    std::uint64_t generation = 0;
    std::string folder;
    std::string mask;
    // The rows as the list showed them: the same names keep their order with no sort.
    std::shared_ptr<const FolderRows> known;
};

struct ReadResult {
    std::uint64_t generation = 0;
    FolderRows rows;
    // The banner's count, from the same listing.
    long long count = 0;
};

// The read itself, for the worker: enters the folder again (a failure is ignored), as a
// read on the list's thread does, and lists it; a folder that cannot be read gives no
// rows and a count of 0. Uses no state shared with any other thread.
[[nodiscard]] ReadResult performRead(const ReadRequest& request);

// Where the workers' results go: to the list while it lives, nowhere once it is gone.
// The list and each of its workers share it.
class ReadMailbox {
public:
    // `handBack` runs on the worker and must only pass the result on to the list's
    // thread (post it to the event loop), never wait.
    explicit ReadMailbox(std::function<void(ReadResult)> handBack);

    // From a worker: hands the result back unless the list has gone.
    void deliver(ReadResult result);
    // From the list, as it goes: a worker finishing later drops its result.
    void close();

private:
    std::mutex m_mutex;
    std::function<void(ReadResult)> m_handBack;
};

} // namespace quintavo
