// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programstart.h"

#include <QObject>

#include <memory>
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

signals:
    // For tests and diagnostics: every start attempt.
    void startRequested(const platform::ProgramCommand& command);

private:
    struct Running;
    void reapEnded();

    std::vector<std::unique_ptr<Running>> m_running;
};

} // namespace quintavo
