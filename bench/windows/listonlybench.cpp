// SPDX-License-Identifier: GPL-3.0-or-later
// listonlybench FOLDER: lists FOLDER once through the platform layer, exactly as the
// launcher's reads do, and keeps nothing of it. Its peak memory under Wine, beside the
// same program on an empty folder, is what Wine's own directory reading holds for each
// entry. Prints the entries seen and the process's peak resident size:
//   entries=N maxrss_kb=K
#include "platform/folderentries.h"
#include "platform/widetext.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: listonlybench FOLDER\n", stderr);
        return 2;
    }
    long long entries = 0;
    if (!quintavo::platform::forEachEntry(quintavo::platform::fromWide(argv[1]),
                                          [&](const quintavo::platform::FolderEntry&) { ++entries; })) {
        std::fputs("listonlybench: the folder cannot be read\n", stderr);
        return 1;
    }
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    std::printf("entries=%lld maxrss_kb=%zu\n", entries, counters.PeakWorkingSetSize / 1024);
    return 0;
}
