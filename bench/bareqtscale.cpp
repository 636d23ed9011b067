// SPDX-License-Identifier: GPL-3.0-or-later
// bareqtscale: the least a Qt Widgets program does to open maximised, to show what Qt
// makes of the screen's resolution (Xft.dpi) and of its own scale factor
// (QT_SCALE_FACTOR, QT_ENABLE_HIGHDPI_SCALING). A moment after it is shown it prints
//   logical_dpi=D device_pixel_ratio=R window=WxH
// where the window's size is in Qt's logical pixels: with Qt's scaling on, a 144-dpi
// screen gives 96 dpi, a ratio of 1.5 and a window two thirds of the screen, which Qt
// magnifies.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    QTimer::singleShot(1500, &application, [&] {
        std::printf("logical_dpi=%d device_pixel_ratio=%.2f window=%dx%d\n", window.logicalDpiY(),
                    window.devicePixelRatioF(), window.width(), window.height());
        std::fflush(stdout);
        application.quit();
    });
    return application.exec();
}
