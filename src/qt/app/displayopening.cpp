// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayopening.h"

#include "core/texts/usertexts.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace quintavo {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// Qt's message handler is one plain function for the whole process, called from any
// thread, so what it works with lives here rather than in a DisplayOpening.
struct Opening {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    bool holding = false;
    std::vector<HeldMessage> held;
};

Opening& opening()
{
    static Opening state;
    return state;
}

// A held copy of a context's text as Qt gave it: no text stays none.
const char* orNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void takeMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's only fatal message while the application object is built is that no platform
    // plugin could open its display.
    if (type == QtFatalMsg) {
        const QByteArray line = noDisplayLine(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    Opening& state = opening();
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        if (state.holding) {
            state.held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                                  QByteArray(context.function), context.line, text});
            return;
        }
        previous = state.previous;
    }
    // A message that came in just as the opening ended.
    previous(type, context, text);
}

} // namespace

DisplayOpening::DisplayOpening()
{
    Opening& state = opening();
    const std::lock_guard lock(state.mutex);
    state.holding = true;
    state.previous = qInstallMessageHandler(&takeMessage);
}

DisplayOpening::~DisplayOpening()
{
    Opening& state = opening();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(state.mutex);
        qInstallMessageHandler(state.previous);
        state.holding = false;
        held = std::exchange(state.held, {});
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        state.previous(message.type, context, message.text);
    }
}

QString noDisplayLine(const QString& display, const QString& waylandDisplay)
{
    const QString named = !display.isEmpty() ? display : waylandDisplay;
    if (named.isEmpty())
        return QString::fromUtf8(texts::kNoDisplay.data(), texts::kNoDisplay.size());
    return QString::fromStdString(texts::displayNotOpened(named.toStdString()));
}

} // namespace quintavo
