// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace quintavo::test {

// A fresh folder under the system's temporary folder, removed with all it holds; made
// with the C++ library alone, so the tests that use it run on every platform. The working
// folder is put back on the way out, since entering a list's folder moves it.
class NeutralFolder {
public:
    NeutralFolder()
        : m_start(std::filesystem::current_path())
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("quintavo-core-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                m_path = std::filesystem::canonical(candidate);
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~NeutralFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_start, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    NeutralFolder(const NeutralFolder&) = delete;
    NeutralFolder& operator=(const NeutralFolder&) = delete;

    std::string path() const { return m_path.string(); }
    std::string at(const std::string& relative) const { return (m_path / relative).string(); }

    std::string makeFile(const std::string& relative) const
    {
        std::ofstream(m_path / relative).put('x');
        return at(relative);
    }
    std::string makeFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(m_path / relative);
        return at(relative);
    }

private:
    std::filesystem::path m_start;
    std::filesystem::path m_path;
};

} // namespace quintavo::test
