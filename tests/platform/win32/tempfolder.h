// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win32/systempath.h"
#include "platform/widetext.h"

#include <windows.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

namespace quintavo::test {

// Removes a file, or a folder with all it holds, attributes that would stop it included.
// `path` is in the system's form, so trees deeper than MAX_PATH go too.
inline void removeTree(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW data{};
        const HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring_view name = data.cFileName;
                if (name != L"." && name != L"..")
                    removeTree(path + L"\\" + data.cFileName);
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
    }
    RemoveDirectoryW(path.c_str());
}

// The test program's working folder, given back at the end: declared after a TempFolder,
// it lets that folder go even when a test entered it.
class KeptWorkingFolder {
public:
    KeptWorkingFolder() { GetCurrentDirectoryW(MAX_PATH + 1, m_folder); }
    ~KeptWorkingFolder() { SetCurrentDirectoryW(m_folder); }
    KeptWorkingFolder(const KeptWorkingFolder&) = delete;
    KeptWorkingFolder& operator=(const KeptWorkingFolder&) = delete;

private:
    wchar_t m_folder[MAX_PATH + 1]{};
};

// The whole content of a file; nothing when it cannot be read.
inline std::optional<std::string> fileContent(const std::string& path)
{
    const HANDLE file = CreateFileW(platform::systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(file);
    return content;
}

// A fresh folder under the system's temporary folder, removed with all it holds. Paths
// are the launcher's own: WTF-8 with "\" between names.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<unsigned> made = 0;
        wchar_t temp[MAX_PATH + 1];
        const DWORD size = GetTempPathW(MAX_PATH + 1, temp);
        if (size == 0 || size > MAX_PATH)
            throw std::runtime_error("no temporary folder");
        for (;;) {
            m_path = platform::fromWide(temp) + "quintavo-win32-" + std::to_string(GetCurrentProcessId()) + "-"
                + std::to_string(made++);
            if (CreateDirectoryW(platform::systemPath(m_path).c_str(), nullptr))
                break;
            // A folder left by an earlier run, whose process had the same number (a test
            // that ends inside its folder cannot remove it), is passed over.
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                throw std::runtime_error("cannot make the folder " + m_path);
        }
    }
    ~TempFolder() { removeTree(platform::systemPath(m_path)); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string at(const std::string& name) const { return m_path + "\\" + name; }

    // A file at `name` (a relative path), with the given attributes and content.
    std::string makeFile(const std::string& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL,
                         const std::string& content = {}) const
    {
        const std::string path = at(name);
        const HANDLE file = CreateFileW(platform::systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        attributes, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot make the file " + path);
        DWORD written = 0;
        const bool whole = content.empty()
            || (WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr)
                && written == content.size());
        CloseHandle(file);
        if (!whole)
            throw std::runtime_error("cannot write the file " + path);
        return path;
    }

    // A folder at `name` (a relative path), with the given attributes.
    std::string makeFolder(const std::string& name, DWORD attributes = 0) const
    {
        const std::string path = at(name);
        const std::wstring systemPath = platform::systemPath(path);
        if (!CreateDirectoryW(systemPath.c_str(), nullptr)
            || (attributes != 0 && !SetFileAttributesW(systemPath.c_str(), attributes)))
            throw std::runtime_error("cannot make the folder " + path);
        return path;
    }

private:
    std::string m_path;
};

} // namespace quintavo::test
