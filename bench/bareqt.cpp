// SPDX-License-Identifier: GPL-3.0-or-later
// bareqt [--text]: the least a Qt Widgets program does to show a window, the yardstick
// for the launcher's start-up. It asks for the same window as the launcher (size,
// maximised, background) and quits after its first frame is painted, once an onlooker
// has had time to read the frame back from the screen. With --text it also draws one
// line in the default font, so the font set-up every program with text pays is counted.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class FirstFrameWindow : public QWidget {
public:
    explicit FirstFrameWindow(bool withText)
        : m_withText(withText)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_withText) {
            QPainter painter(this);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("50 PROYECTOS"));
        }
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool m_withText = false;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstFrameWindow window(argc > 1 && std::strcmp(argv[1], "--text") == 0);
    window.setWindowTitle(QStringLiteral("bareqt"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(240, 202, 166));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.move(221, 99);
    window.resize(579, 454);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return application.exec();
}
