// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace quintavo::jclic {

// Answers the first-run questions JClic would still ask the user (firstrunrule.h) in
// Java's preference store, and makes the data folder. Any failure (a home that is
// read-only, full or on a share that does not answer, a store Java holds locked) leaves
// things as they are: JClic then asks as it would have.
void answerFirstRunQuestions(const std::string& projectsFolder);

// The answers written on a thread of their own as the launcher starts, since the user
// home often lives on a server: the window never waits for them, nor does closing it.
class FirstRunAnswering {
public:
    void start(std::string projectsFolder);

    // Whether the thread still runs: a process ending then must end at once, rather than
    // wait for a home that stopped answering.
    [[nodiscard]] bool underWay() const { return m_running.use_count() > 1; }

private:
    std::shared_ptr<const bool> m_running = std::make_shared<const bool>(true);
};

} // namespace quintavo::jclic
