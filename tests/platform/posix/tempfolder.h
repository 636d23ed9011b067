// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintavo::test {

// Removes `name` under the folder `parent` refers to, working by descriptors so that
// trees deeper than the system's path limit and folders left without permissions go too.
inline void removeTree(int parent, const std::string& name)
{
    if (unlinkat(parent, name.c_str(), 0) == 0)
        return;
    // A folder a test locked is opened once it is unlocked; where that fails, so does the
    // opening below.
    [[maybe_unused]] const int unlocked = fchmodat(parent, name.c_str(), 0700, 0);
    const int descriptor = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
        if (DIR* directory = fdopendir(descriptor)) {
            std::vector<std::string> children;
            while (const dirent* entry = readdir(directory)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    children.emplace_back(entry->d_name);
            }
            for (const auto& child : children)
                removeTree(dirfd(directory), child);
            closedir(directory);
        } else {
            close(descriptor);
        }
    }
    unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-catalogue-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        m_path = std::filesystem::canonical(pattern).string();
    }
    ~TempFolder() { removeTree(AT_FDCWD, m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string at(const std::string& name) const { return m_path + "/" + name; }

    std::string makeFile(const std::string& name) const
    {
        const std::string path = at(name);
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0)
            throw std::runtime_error("cannot make file " + path);
        close(descriptor);
        return path;
    }
    std::string makeFolder(const std::string& name) const
    {
        const std::string path = at(name);
        if (mkdir(path.c_str(), 0755) != 0)
            throw std::runtime_error("cannot make folder " + path);
        return path;
    }
    std::string makeLink(const std::string& name, const std::string& target) const
    {
        const std::string path = at(name);
        if (symlink(target.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot make link " + path);
        return path;
    }
    std::string makeFifo(const std::string& name) const
    {
        const std::string path = at(name);
        if (mkfifo(path.c_str(), 0644) != 0)
            throw std::runtime_error("cannot make FIFO " + path);
        return path;
    }
    // The socket stays bound in the file system after its descriptor is closed.
    std::string makeSocket(const std::string& name) const
    {
        const std::string path = at(name);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof(address.sun_path))
            throw std::runtime_error("socket path too long: " + path);
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool bound = descriptor >= 0
            && bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (descriptor >= 0)
            close(descriptor);
        if (!bound)
            throw std::runtime_error("cannot make socket " + path);
        return path;
    }

private:
    std::string m_path;
};

} // namespace quintavo::test
