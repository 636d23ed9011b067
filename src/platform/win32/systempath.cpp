// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/systempath.h"

#include "platform/pathsyntax.h"
#include "win32/systemtext.h"
#include "platform/widetext.h"

#include <windows.h>

namespace quintavo::platform {

namespace {

// Folders are held to 12 characters less than files, room for an 8.3 name inside.
constexpr std::size_t kLongPath = MAX_PATH - 12;

constexpr std::wstring_view kVerbatim = L"\\\\?\\";
constexpr std::wstring_view kVerbatimShare = L"\\\\?\\UNC\\";
constexpr std::wstring_view kShare = L"\\\\";

std::wstring fullPath(const std::wstring& path)
{
    std::wstring full = systemText(
        [&](wchar_t* buffer, DWORD room) { return GetFullPathNameW(path.c_str(), room, buffer, nullptr); });
    // When GetFullPathNameW gives no text, the path is kept as written.
    return full.empty() ? path : full;
}

std::wstring verbatim(const std::wstring& path)
{
    if (path.starts_with(kVerbatim))
        return path;
    // Windows resolves neither relative parts nor forward slashes behind the prefix, so the path
    // is made full first.
    const std::wstring full = fullPath(path);
    // This test precedes the one for shares, as the prefix itself begins with two backslashes.
    if (full.starts_with(kVerbatim))
        return full;
    // The share's own two backslashes give way to the prefix: \\host\share becomes
    // \\?\UNC\host\share.
    if (full.starts_with(kShare))
        return std::wstring(kVerbatimShare).append(full, kShare.size());
    return std::wstring(kVerbatim).append(full);
}

} // namespace

std::wstring systemPath(std::string_view path)
{
    std::wstring wide = toWide(path);
    return wide.size() < kLongPath ? wide : verbatim(wide);
}

std::wstring systemPath(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    // An empty folder adds no separator, which would turn a relative name into one at the drive's
    // root.
    if (!joined.empty() && !endsFolderPart(joined.back()))
        joined.push_back(kPathSeparator);
    joined.append(name);
    return systemPath(joined);
}

} // namespace quintavo::platform
