// SPDX-License-Identifier: GPL-3.0-or-later
// How the rescale benchmarks time a pass: the shown top-level window is resized back and
// forth between 579 x 454 of content and twice that with SetWindowPos, the call timed
// alone and with the frame painted after it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quintavo::bench {

inline double nowMs()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void drainMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Times `passes` resizes of `window` after two that warm the caches, and prints the
// median and the fastest pass, and the same with the frame painted after it, in
// milliseconds: pass_ms=M pass_min_ms=M frame_ms=M frame_min_ms=M
inline void timeRescalePasses(HWND window, int passes)
{
    RECT frameSize{0, 0, 0, 0};
    AdjustWindowRect(&frameSize, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE);
    const int extraWidth = frameSize.right - frameSize.left;
    const int extraHeight = frameSize.bottom - frameSize.top;
    std::vector<double> pass;
    std::vector<double> frame;
    for (int i = 0; i < passes + 2; ++i) {
        const int scale = i % 2 == 0 ? 2 : 1;
        const double start = nowMs();
        SetWindowPos(window, nullptr, 0, 0, 579 * scale + extraWidth, 454 * scale + extraHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const double resized = nowMs();
        UpdateWindow(window);
        const double painted = nowMs();
        drainMessages();
        if (i >= 2) {
            pass.push_back(resized - start);
            frame.push_back(painted - start);
        }
    }
    std::printf("pass_ms=%.3f pass_min_ms=%.3f frame_ms=%.3f frame_min_ms=%.3f\n", median(pass),
                *std::min_element(pass.begin(), pass.end()), median(frame),
                *std::min_element(frame.begin(), frame.end()));
}

} // namespace quintavo::bench
