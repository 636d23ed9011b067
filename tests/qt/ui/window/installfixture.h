// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow.h"
#include "cursor/cursortable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintavo::test {

// A temp install folder with the given project files, and the launcher's window on it,
// created as at start-up (without the step that finds the executable's folder).
class InstallFixture {
public:
    struct Options {
        std::vector<QString> projects;
        bool projectFolder = true;
        bool cursorFile = false;
    };

    explicit InstallFixture(const Options& options)
    {
        const QDir root(m_dir.path());
        if (options.projectFolder) {
            root.mkdir(QStringLiteral("jclic"));
            for (const QString& name : options.projects)
                touch(QStringLiteral("jclic/") + name);
        }
        if (options.cursorFile)
            QFile::copy(QStringLiteral(QUINTAVO_SOURCE_DIR "/packaging/Hwarrow.cur"), root.filePath("Hwarrow.cur"));
        form = std::make_unique<MainWindow>(cursors);
        form->session().baseFolder = QFile::encodeName(m_dir.path()).toStdString() + "/";
        form->setWindowState(Qt::WindowNoState);
    }

    ~InstallFixture()
    {
        form.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    void touch(const QString& relative) const
    {
        QFile file(QDir(m_dir.path()).filePath(relative));
        file.open(QIODevice::WriteOnly);
    }

    std::string path(const std::string& relative) const { return form->session().baseFolder + relative; }

    // The creation steps, then the window shown at its restored, designed size.
    MainWindow& loadAndShow()
    {
        form->loadInstallFolder();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            throw std::runtime_error("the window was never shown");
        return *form;
    }

    CursorTable cursors;
    std::unique_ptr<MainWindow> form;

private:
    QTemporaryDir m_dir;
};

} // namespace quintavo::test
