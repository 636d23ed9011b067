// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the application icon as PNGs (quintavo-16.png, -32.png, -48.png) into the folder
// given, for the icon theme; the window draws the same picture itself.

#include "appicon.h"

#include <QDir>
#include <QImage>

#include <array>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : std::array{16, 32, 48}) {
        const QString name = QStringLiteral("quintavo-%1.png").arg(size);
        if (!quintavo::drawApplicationIcon(size).save(folder.filePath(name), "png")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(name));
            return 1;
        }
    }
    return 0;
}
