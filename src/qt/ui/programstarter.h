// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace quintavo {

// Starts outside programs without waiting for them, and reaps each one from the event
// loop when it ends, so no zombie is left. A failed start is not reported.
class ProgramStarter : public QObject {
    Q_OBJECT

public:
    explicit ProgramStarter(QObject* parent = nullptr);
    ~ProgramStarter() override;

    void start(const platform::ProgramCommand& command);
    // Opens the address in the user's browser, collecting the opener like any program.
    void openUrl(const std::string& url);

signals:
    // For tests and diagnostics: every start attempt.
    void startRequested(const platform::ProgramCommand& command);
    void urlOpenRequested(const std::string& url);

private:
    struct Running;
    void reapEnded();
    void keep(std::optional<platform::StartedProgram> program);

    std::vector<std::unique_ptr<Running>> m_running;
};

} // namespace quintavo
