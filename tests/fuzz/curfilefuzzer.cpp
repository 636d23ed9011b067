// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes at all go through the cursor reader: it either gives an image whose hotspot
// lies inside it, or nothing.
#include "cursor/curfile.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // The image plug-ins need an application object; there is no screen to talk to. It
    // gets only the program name, so it cannot take any of the fuzzer's own options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int applicationArgc = 1;
    static char* applicationArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication application(applicationArgc, applicationArgv);
    // A broken image is the normal case here; its warnings would bury the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto cursor = quintavo::decodeCursor(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (cursor && (cursor->image.isNull() || !cursor->image.rect().contains(cursor->hotspot)))
        std::abort();
    return 0;
}
