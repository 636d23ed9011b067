// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a program the launcher starts (java, an installer): writes down how it was
// started into the file QUINTAVO_STANDIN_RECORD names, one line each: its command line,
// its own path, its working folder, and its show command ("-" when none was asked for).
// The record appears whole: it is written beside its place and then moved there.
#include "platform/executable.h"
#include "platform/workingfolder.h"
#include "platform/widetext.h"

#include <windows.h>

#include <string>

int main()
{
    using namespace quintavo::platform;
    wchar_t record[MAX_PATH + 1];
    const DWORD size = GetEnvironmentVariableW(L"QUINTAVO_STANDIN_RECORD", record, MAX_PATH + 1);
    if (size == 0 || size > MAX_PATH)
        return 2;
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    const std::string show
        = startup.dwFlags & STARTF_USESHOWWINDOW ? std::to_string(startup.wShowWindow) : std::string("-");
    const std::string text = fromWide(GetCommandLineW()) + "\n" + executablePath() + "\n" + currentFolder() + "\n"
        + show + "\n";

    const std::wstring part = std::wstring(record) + L".part";
    const HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size();
    CloseHandle(file);
    return whole && MoveFileExW(part.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
