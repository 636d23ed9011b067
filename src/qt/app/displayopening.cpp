// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayopening.h"

#include <cstdio>
#include <cstdlib>

namespace quintavo {

namespace {

// Qt takes a plain function as its message handler, so the handler finds the opening
// under way here; set only while a DisplayOpening lives.
DisplayOpening* g_opening = nullptr;

// A held copy of a context's text as Qt gave it: no text stays none.
const char* orNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

} // namespace

DisplayOpening::DisplayOpening()
    : m_previous(qInstallMessageHandler(&DisplayOpening::takeMessage))
{
    g_opening = this;
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(m_previous);
    g_opening = nullptr;
    for (const HeldMessage& held : m_held) {
        const QMessageLogContext context(orNull(held.file), held.line, orNull(held.function), orNull(held.category));
        m_previous(held.type, context, held.text);
    }
}

void DisplayOpening::takeMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's only fatal message while the application object is built is that no platform
    // plugin could open its display.
    if (type == QtFatalMsg) {
        const QByteArray line = noDisplayLine(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    g_opening->m_held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                                 QByteArray(context.function), context.line, text});
}

QString noDisplayLine(const QString& display, const QString& waylandDisplay)
{
    const QString named = !display.isEmpty() ? display : waylandDisplay;
    if (named.isEmpty())
        return QStringLiteral("quintavo: no hay pantalla donde abrir la ventana (DISPLAY no está definida).");
    return QStringLiteral("quintavo: no se puede abrir la pantalla «%1».").arg(named);
}

} // namespace quintavo
