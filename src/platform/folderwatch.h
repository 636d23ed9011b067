// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace quintavo::platform {

// What a folder's watch tells.
enum class FolderNews {
    // An entry came, went or was renamed; or the folder itself went, or came back.
    Changed,
    // No notices will come for this folder (it lies on a network share, where others'
    // changes are not reported, or the system cannot watch it): read it now and then.
    Unwatched,
};

// Watches one folder, by its path, for as long as it lives, on a thread of its own. It
// does not lock the folder: the folder and its files can still be renamed, moved and
// deleted. A folder that goes away is watched again when it comes back.
class FolderWatch {
public:
    // `onNews` runs on the watch's thread and must only pass the news on (post it to an
    // event loop), never wait; it is never called once the watch is gone.
    FolderWatch(const std::string& folder, std::function<void(FolderNews)> onNews)
        : m_shared(begin(folder, std::move(onNews)))
    {
    }
    // Never waits: a thread held by a share that stopped answering ends on its own, or
    // with the process.
    ~FolderWatch() { end(*m_shared); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Where the watch's thread tells its news: nowhere once the watch is gone.
    class NewsBox {
    public:
        explicit NewsBox(std::function<void(FolderNews)> onNews)
            : m_onNews(std::move(onNews))
        {
        }
        void tell(FolderNews news)
        {
            const std::lock_guard lock(m_mutex);
            if (m_onNews)
                m_onNews(news);
        }
        void close()
        {
            const std::lock_guard lock(m_mutex);
            m_onNews = nullptr;
        }

    private:
        std::mutex m_mutex;
        std::function<void(FolderNews)> m_onNews;
    };
    // The news box and what stops the thread, shared by the watch and its thread.
    struct Shared;

private:
    // Starts the thread that watches `folder`.
    [[nodiscard]] static std::shared_ptr<Shared> begin(const std::string& folder, std::function<void(FolderNews)> onNews);
    // Closes the news box and tells the thread to stop.
    static void end(Shared& shared);

    std::shared_ptr<Shared> m_shared;
};

// The folder lies on a network share: CIFS, SMB, NFS or FUSE on Linux; a UNC path or a
// network drive on Windows. May wait as long as the share does.
[[nodiscard]] bool onNetworkShare(const std::string& folder);

} // namespace quintavo::platform
