// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstarter.h"

#include "platform/programend.h"
#include "platform/urlopener.h"

#include <QSocketNotifier>

#include <algorithm>
#include <mutex>
#include <utility>

namespace quintavo {

struct ProgramStarter::Running {
    platform::StartedProgram program;
    QSocketNotifier* ended = nullptr; // a child of the starter; deleted later, as it may be signalling
};

// Where the start thread hands a started program back: to the starter while it lives,
// nowhere once it is gone (a start stuck on a share may come back after the window).
struct ProgramStarter::HandBack {
    std::mutex mutex;
    ProgramStarter* starter = nullptr;

    void deliver(std::optional<platform::StartedProgram> program)
    {
        const std::lock_guard lock(mutex);
        if (starter == nullptr || !program)
            return;
        auto started = std::make_shared<platform::StartedProgram>(std::move(*program));
        QMetaObject::invokeMethod(
            starter, [owner = starter, started] { owner->keep(std::move(*started)); }, Qt::QueuedConnection);
    }
};

ProgramStarter::ProgramStarter(QObject* parent)
    : QObject(parent)
    , m_handBack(std::make_shared<HandBack>())
{
    m_handBack->starter = this;
}

ProgramStarter::~ProgramStarter()
{
    const std::lock_guard lock(m_handBack->mutex);
    m_handBack->starter = nullptr;
}

void ProgramStarter::start(const platform::ProgramCommand& command)
{
    emit startRequested(command);
    post([command] { return platform::startProgram(command); });
}

void ProgramStarter::openUrl(const std::string& url)
{
    emit urlOpenRequested(url);
    post([url] { return platform::openUrl(url); });
}

void ProgramStarter::post(std::function<std::optional<platform::StartedProgram>()> start)
{
    // Programs that ended unseen (no end descriptor on this system) are collected here.
    reapEnded();
    m_starts.post([handBack = m_handBack, start = std::move(start)] { handBack->deliver(start()); });
}

void ProgramStarter::keep(std::optional<platform::StartedProgram> program)
{
    if (!program)
        return;
    auto running = std::make_unique<Running>(Running{std::move(*program), nullptr});
    if (const int ended = platform::endDescriptor(running->program); ended >= 0) {
        running->ended = new QSocketNotifier(ended, QSocketNotifier::Read, this);
        connect(running->ended, &QSocketNotifier::activated, this, &ProgramStarter::reapEnded);
    }
    m_running.push_back(std::move(running));
}

void ProgramStarter::reapEnded()
{
    std::erase_if(m_running, [](const std::unique_ptr<Running>& running) {
        if (!running->program.collectIfEnded())
            return false;
        if (running->ended != nullptr) {
            running->ended->setEnabled(false);
            running->ended->deleteLater();
        }
        return true;
    });
}

} // namespace quintavo
