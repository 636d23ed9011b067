// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for java.exe and the three installers: it records how it was started and
// ends, E2E_STANDIN_SECONDS later when that is set. Like the real java.exe it is a console
// program, so the system gives it a console window unless its starter asks for none.
// One record, appended under a lock to the file that E2E_STARTS_FILE names (a
// Windows path; without it, starts.txt beside the program), in UTF-8:
//   program <its own full path>
//   cmdline <the command line exactly as it was given>
//   cwd <the working folder>
//   show <the show command, or "none" when the starter set none>
//   --
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// Calls fill(buffer, capacity) with a growing buffer until the text fits.
template <typename Fill> std::wstring grown(Fill fill)
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ownPath()
{
    return grown([](wchar_t* data, DWORD size) { return GetModuleFileNameW(nullptr, data, size); });
}

std::wstring workingFolder()
{
    return grown([](wchar_t* data, DWORD size) {
        const DWORD needed = GetCurrentDirectoryW(size, data);
        return needed > size ? size : needed;
    });
}

std::wstring recordFile()
{
    std::wstring named = grown([](wchar_t* data, DWORD size) {
        const DWORD needed = GetEnvironmentVariableW(L"E2E_STARTS_FILE", data, size);
        return needed > size ? size : needed;
    });
    if (!named.empty())
        return named;
    std::wstring path = ownPath();
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"starts.txt";
}

std::string showCommand()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW))
        return "none";
    return std::to_string(startup.wShowWindow);
}

// Seconds to stay running after the record is written, so that a console window it was
// given stays up for the test to see.
DWORD lingerMilliseconds()
{
    wchar_t seconds[16]{};
    const DWORD length = GetEnvironmentVariableW(L"E2E_STANDIN_SECONDS", seconds, 16);
    return length == 0 || length >= 16 ? 0 : static_cast<DWORD>(_wtoi(seconds)) * 1000;
}

} // namespace

int wmain()
{
    const std::string record = "program " + utf8(ownPath()) + "\ncmdline " + utf8(GetCommandLineW()) + "\ncwd " +
                               utf8(workingFolder()) + "\nshow " + showCommand() + "\n--\n";
    const HANDLE file = CreateFileW(recordFile().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    // Several stand-ins may finish at once: each appends its whole record under the lock.
    OVERLAPPED whole{};
    bool written = false;
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        DWORD done = 0;
        SetFilePointer(file, 0, nullptr, FILE_END);
        written = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &done, nullptr) &&
                  done == record.size();
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    }
    CloseHandle(file);
    Sleep(lingerMilliseconds());
    return written ? 0 : 1;
}
