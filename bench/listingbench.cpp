// SPDX-License-Identifier: GPL-3.0-or-later
// The list's reading of a project folder (its rows in collation order, and the banner's
// count), beside `ls -1` sorting the same folder in the same locale. Run it with LC_ALL
// set: both sides take their collation from it.
#include "samplefolder.h"
#include "scratchfolder.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectlisting.h"
#include "platform/namecollator.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

extern char** environ;

namespace {

using quintavo::bench::SampleContents;

// The sample folders, made once per size and shared by every benchmark of that size.
class SampleFolders {
public:
    const std::string& folder(long long entries)
    {
        auto found = m_folders.find(entries);
        if (found == m_folders.end()) {
            const std::string path = m_scratch.path() + "/" + std::to_string(entries);
            quintavo::bench::fillSampleFolder(path, entries);
            found = m_folders.emplace(entries, path).first;
        }
        return found->second;
    }

private:
    quintavo::bench::ScratchFolder m_scratch;
    std::map<long long, std::string> m_folders;
};

SampleFolders& sampleFolders()
{
    static SampleFolders folders;
    return folders;
}

// Checks a result against what the folder holds, so a fast wrong answer never counts.
bool checkResult(benchmark::State& state, std::size_t rows, long long count)
{
    const SampleContents expected = quintavo::bench::sampleContents(state.range(0));
    if (static_cast<long long>(rows) != expected.listed || count != expected.matching()) {
        state.SkipWithError("the listing does not match the folder");
        return false;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["count"] = static_cast<double>(count);
    return true;
}

// At start-up: a new list, so no order is known yet.
void BM_ListingAndCount(benchmark::State& state)
{
    const std::string& folder = sampleFolders().folder(state.range(0));
    std::size_t rows = 0;
    long long count = 0;
    for (auto _ : state) {
        quintavo::platform::NameCollator collator;
        const auto listed = quintavo::listFolder(folder, quintavo::kProjectMask, quintavo::kProjectMask, collator);
        count = listed.count;
        rows = listed.rows.size();
        benchmark::DoNotOptimize(&listed);
    }
    checkResult(state, rows, count);
}

// A re-read, as on a change of the list's font: the names are known, so their order is kept.
void BM_ListingReread(benchmark::State& state)
{
    const std::string& folder = sampleFolders().folder(state.range(0));
    quintavo::platform::NameCollator collator;
    const auto known = quintavo::listFolder(folder, quintavo::kProjectMask, quintavo::kProjectMask, collator).rows;
    std::size_t rows = 0;
    long long count = 0;
    for (auto _ : state) {
        const auto listed = quintavo::listFolder(folder, quintavo::kProjectMask, quintavo::kProjectMask, collator, known);
        rows = listed.rows.size();
        count = listed.count;
        benchmark::DoNotOptimize(&listed);
    }
    checkResult(state, rows, count);
}

// `ls -1 FOLDER` from start to exit, its output thrown away; the empty folder gives the
// cost of starting the process.
void BM_LsOne(benchmark::State& state)
{
    const std::string& folder = sampleFolders().folder(state.range(0));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>("ls"), const_cast<char*>("-1"), const_cast<char*>(folder.c_str()),
                         nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawnp(&child, "ls", &actions, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start ls");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("ls failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ListingAndCount)->Apply(sizes);
BENCHMARK(BM_ListingReread)->Apply(sizes);
BENCHMARK(BM_LsOne)->Arg(0)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    const char* locale = std::getenv("LC_ALL");
    if (locale == nullptr || *locale == '\0')
        std::cerr << "listingbench: LC_ALL is not set; ls -1 and the list may collate differently\n";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
