// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <objbase.h>

namespace quintavo::win32 {

// COM on this thread, single-threaded unless told otherwise, for as long as the scope
// lasts: the shell's file-type icons and the answers to screen readers need it on the
// window's thread, the shell's starts on the thread that makes them.
class ComScope {
public:
    explicit ComScope(DWORD mode = COINIT_APARTMENTTHREADED)
        : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, mode)))
    {
    }
    ~ComScope()
    {
        if (m_initialised)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_initialised;
};

} // namespace quintavo::win32
