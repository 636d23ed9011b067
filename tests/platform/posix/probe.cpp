// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a started program: writes down what it was given into the folder that
// QUINTAVO_PROBE_REPORT names, then "done" once every other file is complete.
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Listed before anything else is opened, so only inherited descriptors show.
std::string openDescriptors()
{
    std::string list;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return "?";
    const std::string own = std::to_string(dirfd(folder));
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == own)
            continue;
        list += name + "\n";
    }
    closedir(folder);
    return list;
}

std::string signalLines()
{
    std::ifstream status("/proc/self/status");
    std::string lines;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0)
            lines += line + "\n";
    }
    return lines;
}

void write(const std::string& folder, const char* name, const std::string& text)
{
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string descriptors = openDescriptors();
    const char* folder = std::getenv("QUINTAVO_PROBE_REPORT");
    if (!folder)
        return 2;

    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(argv[i]).push_back('\0');
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd))
        cwd[0] = '\0';

    write(folder, "args", arguments);
    write(folder, "fds", descriptors);
    write(folder, "signals", signalLines());
    write(folder, "cwd", cwd);
    write(folder, "ids", std::to_string(getpid()) + " " + std::to_string(getsid(0)));
    write(folder, "done", "");
    return 0;
}
