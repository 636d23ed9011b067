// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's watch on the real system, the same on both: what a teacher does to the
// projects folder while launchers watch it is told, the folder is not locked, and a
// folder that goes away is watched again when it comes back.
#include "platform/folderwatch.h"

#include "pendingdeletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace quintavo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The news a watch tells, kept for the test's thread.
class Recorder {
public:
    std::function<void(FolderNews)> sink()
    {
        return [this](FolderNews news) {
            const std::lock_guard lock(m_mutex);
            m_news.push_back(news);
            m_changed.notify_all();
        };
    }

    // Forgets what was told so far.
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_news.clear();
    }

    // Waits up to `time` for `news` to be told.
    bool awaits(FolderNews news, std::chrono::milliseconds time = 5s)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, time, [&] { return std::find(m_news.begin(), m_news.end(), news) != m_news.end(); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<FolderNews> m_news;
};

class FolderWatchTest : public ::testing::Test {
protected:
    FolderWatchTest()
    {
        std::random_device random;
        m_root = fs::temp_directory_path() / ("quintavo-watch-" + std::to_string(random()));
        fs::create_directories(m_root / "jclic");
    }
    // One pass, never retried: the watch's thread lets go of the folder in its own time,
    // and Wine lists a folder deleted while it is open, which made remove_all go round
    // for ever. What is left stays in the temp folder.
    ~FolderWatchTest() override { removeOnce(m_root); }

    static void removeOnce(const fs::path& path)
    {
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(path, ignored))) {
            std::vector<fs::path> entries;
            for (fs::directory_iterator it(path, ignored), end; !ignored && it != end; it.increment(ignored))
                entries.push_back(it->path());
            for (const fs::path& entry : entries)
                removeOnce(entry);
        }
        fs::remove(path, ignored);
    }

    fs::path folder() const { return m_root / "jclic"; }

    static void write(const fs::path& file) { std::ofstream(file) << "PK"; }

    // Waits until the watch is in place: a change made now is told.
    void watching(Recorder& recorder)
    {
        bool told = false;
        for (int i = 0; i < 50 && !told; ++i) {
            write(folder() / ".probe");
            fs::remove(folder() / ".probe");
            told = recorder.awaits(FolderNews::Changed, 100ms);
        }
        ASSERT_TRUE(told) << "the watch told no change within 5 s";
        recorder.clear();
    }

    fs::path m_root;
};

TEST_F(FolderWatchTest, TellsOfProjectsCopiedInRenamedAndRemoved)
{
    Recorder recorder;
    const FolderWatch watch(folder().string(), recorder.sink());
    watching(recorder);

    // A file manager copies to another name, then renames the copy in.
    write(folder() / "Nuevo.jclic.zip.part");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "a file written in";
    recorder.clear();
    fs::rename(folder() / "Nuevo.jclic.zip.part", folder() / "Nuevo.jclic.zip");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "a file renamed in";
    recorder.clear();
    fs::remove(folder() / "Nuevo.jclic.zip");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "a file removed";
    recorder.clear();
    write(m_root / "Movido.jclic.zip");
    fs::rename(m_root / "Movido.jclic.zip", folder() / "Movido.jclic.zip");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "a file moved in from elsewhere";
}

TEST_F(FolderWatchTest, AWatchedFolderCanBeRenamedAndDeletedAndIsWatchedAgainWhenBack)
{
    Recorder recorder;
    const FolderWatch watch(folder().string(), recorder.sink());
    watching(recorder);
    write(folder() / "a.zip");
    recorder.clear();

    // Renamed away while watched (the watch must not lock it), then back.
    fs::rename(folder(), m_root / "jclic-old");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "the folder renamed away";
    recorder.clear();
    fs::rename(m_root / "jclic-old", folder());
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "the folder back";
    watching(recorder);

    // Deleted with all it holds while watched, then made anew. Windows removes a deleted
    // folder once its last handle is closed: the watch must let go of it. Wine keeps it
    // and tells the open handle nothing, not even the files deleted with it.
    if (test::deletionHiddenFromHandles())
        GTEST_SKIP() << "this system keeps a deleted folder while a handle is open and tells that handle nothing";
    fs::remove_all(folder());
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "the folder deleted";
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (fs::exists(folder()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(fs::exists(folder())) << "the watched folder was not gone within 5 s of its deletion";
    recorder.clear();
    fs::create_directory(folder());
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "the folder made anew";
    watching(recorder);
    write(folder() / "b.zip");
    EXPECT_TRUE(recorder.awaits(FolderNews::Changed)) << "a file in the new folder";
}

TEST_F(FolderWatchTest, NothingIsToldOnceTheWatchIsGone)
{
    Recorder recorder;
    {
        const FolderWatch watch(folder().string(), recorder.sink());
        watching(recorder);
    }
    write(folder() / "a.zip");
    EXPECT_FALSE(recorder.awaits(FolderNews::Changed, 1s));
}

TEST_F(FolderWatchTest, AFolderOnALocalDiskIsNoShare)
{
    EXPECT_FALSE(onNetworkShare(folder().string()));
    EXPECT_FALSE(onNetworkShare((m_root / "missing").string()));
}

} // namespace
} // namespace quintavo::platform
