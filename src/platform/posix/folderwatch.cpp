// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderwatch.h"

#include <linux/magic.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <thread>
#include <utility>

namespace quintavo::platform {

namespace {

// Names the kernel headers of older systems lack.
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kFuseMagic = 0x65735546;

// Names that come, go or are renamed; the folder itself deleted or moved.
constexpr std::uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF
                                   | IN_MOVE_SELF | IN_ONLYDIR;
// Until a folder that went comes back, its path is tried this often.
constexpr int kRetryMilliseconds = 1000;

class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

struct FolderWatch::Shared {
    explicit Shared(std::function<void(FolderNews)> onNews)
        : news(std::move(onNews))
    {
    }

    NewsBox news;
    Descriptor stop{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
};

namespace {

// The folder's path is watched by its own descriptor; when the folder goes (deleted,
// renamed, its file system unmounted) the path is tried again until it is a folder again.
void watch(const std::shared_ptr<FolderWatch::Shared>& shared, const std::string& folder)
{
    if (onNetworkShare(folder)) {
        shared->news.tell(FolderNews::Unwatched);
        return;
    }
    const Descriptor notices(inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    if (notices.get() < 0 || shared->stop.get() < 0) {
        shared->news.tell(FolderNews::Unwatched);
        return;
    }
    int watched = -1;
    bool gone = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        if (watched < 0) {
            watched = inotify_add_watch(notices.get(), folder.c_str(), kWatched);
            if (watched < 0 && errno != ENOENT && errno != ENOTDIR) {
                shared->news.tell(FolderNews::Unwatched);
                return;
            }
            if (watched >= 0 && std::exchange(gone, false))
                shared->news.tell(FolderNews::Changed);
        }
        std::array<pollfd, 2> waits{pollfd{notices.get(), POLLIN, 0}, pollfd{shared->stop.get(), POLLIN, 0}};
        if (poll(waits.data(), waits.size(), watched < 0 ? kRetryMilliseconds : -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents != 0)
            return;
        if (waits[0].revents == 0)
            continue;
        bool changed = false;
        ssize_t length = 0;
        while ((length = read(notices.get(), buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                changed = true;
                if (event->wd == watched && (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))) {
                    // A watch follows its folder, not the path: a moved one is dropped.
                    if (!(event->mask & IN_IGNORED))
                        inotify_rm_watch(notices.get(), watched);
                    watched = -1;
                    gone = true;
                }
            }
        }
        if (changed)
            shared->news.tell(FolderNews::Changed);
    }
}

} // namespace

std::shared_ptr<FolderWatch::Shared> FolderWatch::begin(const std::string& folder,
                                                       std::function<void(FolderNews)> onNews)
{
    auto shared = std::make_shared<Shared>(std::move(onNews));
    std::thread([shared, folder] { watch(shared, folder); }).detach();
    return shared;
}

void FolderWatch::end(Shared& shared)
{
    shared.news.close();
    const std::uint64_t one = 1;
    if (shared.stop.get() >= 0)
        [[maybe_unused]] const ssize_t written = write(shared.stop.get(), &one, sizeof one);
}

bool onNetworkShare(const std::string& folder)
{
    struct statfs system {};
    if (statfs(folder.c_str(), &system) != 0)
        return false;
    switch (static_cast<long>(system.f_type)) {
    case kCifsMagic:
    case kSmb2Magic:
    case SMB_SUPER_MAGIC:
    case NFS_SUPER_MAGIC:
    case kFuseMagic:
        return true;
    default:
        return false;
    }
}

} // namespace quintavo::platform
