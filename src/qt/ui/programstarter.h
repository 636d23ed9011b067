// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/launch/startqueue.h"
#include "platform/programstart.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace quintavo {

// Starts outside programs without waiting for them, on a thread of its own in the order
// asked for, and reaps each one from the event loop when it ends, so no zombie is left. A
// failed start is not reported.
class ProgramStarter : public QObject {
    Q_OBJECT

public:
    explicit ProgramStarter(QObject* parent = nullptr);
    ~ProgramStarter() override;

    void start(const platform::ProgramCommand& command);
    // Opens the address in the user's browser, collecting the opener like any program.
    void openUrl(const std::string& url);

    // Waits at most `patience` for the starts asked for to be made; false when one still
    // waits on a share that stopped answering.
    [[nodiscard]] bool finish(std::chrono::milliseconds patience) { return m_starts.finish(patience); }

signals:
    // For tests and diagnostics: every start attempt.
    void startRequested(const platform::ProgramCommand& command);
    void urlOpenRequested(const std::string& url);

private:
    struct Running;
    struct HandBack;
    // Makes `start` on the start thread; what it started comes back to keep().
    void post(std::function<std::optional<platform::StartedProgram>()> start);
    void reapEnded();
    void keep(std::optional<platform::StartedProgram> program);

    std::vector<std::unique_ptr<Running>> m_running;
    std::shared_ptr<HandBack> m_handBack;
    StartQueue m_starts; // last: goes first, before what its starts hand back to
};

} // namespace quintavo
