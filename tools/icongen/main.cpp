// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the application icon into the folder given: as PNGs (quintavo-16.png, -32.png,
// -48.png) for the icon theme, and as quintavo.ico, the nine images the Windows program
// carries and a 256-pixel one for Explorer's large views. The Linux window draws the same picture itself.

#include "appicon.h"
#include "icofile.h"

#include <QDir>
#include <QFile>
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
    QList<QImage> pictures;
    for (const int size : std::array{48, 32, 16}) {
        const QImage picture = quintavo::drawApplicationIcon(size);
        pictures << picture;
        const QString name = QStringLiteral("quintavo-%1.png").arg(size);
        if (!picture.save(folder.filePath(name), "png")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(name));
            return 1;
        }
    }
    QFile icon(folder.filePath(QStringLiteral("quintavo.ico")));
    const QImage large = quintavo::drawApplicationIcon(256);
    if (!icon.open(QIODevice::WriteOnly) || icon.write(quintavo::iconFile(pictures, large)) < 0) {
        std::fprintf(stderr, "%s: cannot write quintavo.ico\n", argv[0]);
        return 1;
    }
    return 0;
}
