// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstarter.h"

#include "platform/programend.h"
#include "platform/urlopener.h"

#include <QSocketNotifier>

#include <algorithm>

namespace quintavo {

struct ProgramStarter::Running {
    platform::StartedProgram program;
    QSocketNotifier* ended = nullptr; // a child of the starter; deleted later, as it may be signalling
};

ProgramStarter::ProgramStarter(QObject* parent)
    : QObject(parent)
{
}

ProgramStarter::~ProgramStarter() = default;

void ProgramStarter::start(const platform::ProgramCommand& command)
{
    emit startRequested(command);
    // Programs that ended unseen (no end descriptor on this system) are collected here.
    reapEnded();
    keep(platform::startProgram(command));
}

void ProgramStarter::openUrl(const std::string& url)
{
    emit urlOpenRequested(url);
    reapEnded();
    keep(platform::openUrl(url));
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
