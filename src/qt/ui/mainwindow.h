// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/session.h"
#include "core/jclic/firstrun.h"
#include "core/launch/workunderway.h"
#include "core/layout/designedlayout.h"
#include "core/layout/windowcontrols.h"
#include "core/player/browserplayer.h"

#include <QWidget>

#include <string>

namespace quintavo {

class Button;
class ComboBox;
class Control;
class CursorTable;
class FileListBox;
class Panel;
class ProgramStarter;
class ResizerPanel;

// The launcher's one window: a column of the exit panel, the project count, the project
// list and a bar with the installers. Its handlers only wire the catalogue's and the
// launcher's rules to the controls.
class MainWindow : public QWidget,
                   public layout::design::WindowControls<Control, ResizerPanel, Panel, FileListBox, Button, ComboBox> {
    Q_OBJECT

public:
    // Builds the window with its controls as designed; the window stays hidden.
    explicit MainWindow(CursorTable& screenCursors, QWidget* parent = nullptr);
    ~MainWindow() override;

    void openInstall();
    // The creation steps after the base folder is known: the project folder, the cursor and
    // the count. Throws when the project folder cannot be entered.
    void loadInstallFolder();
    void onProjectChosen();
    void onExitClicked();
    void onInstallClicked();
    void onFirstActivation();

    ProgramStarter& programStarter() { return *m_starter; }
    // Where the launcher is installed and the project last chosen.
    Session& session() { return m_session; }
    // The work on threads of its own still under way, asked as the program ends.
    [[nodiscard]] WorkUnderWay workUnderWay();

    static QString caption();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadDesign();
    // A control of `kind` inside `parent`, made as the designed layout's row says.
    Control& makeControl(layout::design::ControlKind kind, QWidget& parent,
                         const layout::design::ControlDesign& designed);
    void wireEvents();
    // The count banner shows the list's project count.
    void showProjectCount();

    CursorTable& m_screenCursors;
    ProgramStarter* m_starter = nullptr; // a child QObject
    player::BrowserPlayer m_browserPlayer;
    bool m_activated = false;
    Session m_session;
    jclic::FirstRunAnswering m_jclicAnswers;
};

} // namespace quintavo
