// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"
#include "core/catalogue/session.h"
#include "core/catalogue/projectlisting.h"
#include "core/jclic/firstrun.h"
#include "core/launch/startqueue.h"
#include "core/launch/workunderway.h"
#include "core/layout/windowcontrols.h"
#include "core/player/browserplayer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintavo::win32 {

class Button;
class ComboBox;
class FileListBox;
class Panel;
class ResizerPanel;

// The launcher's one window: a column of the exit panel, the project count, the project
// list and a bar with the installers. Its handlers only wire the catalogue's and the
// launcher's rules to the controls.
class MainWindow : public Control,
                   public layout::design::WindowControls<Control, ResizerPanel, Panel, FileListBox, Button, ComboBox> {
public:
    // Builds the window with its controls as designed, owned by `owner`; the window
    // stays hidden.
    explicit MainWindow(HWND owner);
    ~MainWindow() override;

    // The projects folder listed as openInstall's read lists it, with no window needed:
    // made before the window and handed to listedEarlier(), it stands for that listing.
    static FolderListing listProjectFolder();
    void listedEarlier(std::optional<FolderListing> listing) { m_listedEarlier = std::move(listing); }

    void openInstall();
    void onProjectChosen();
    void onExitClicked();
    void onInstallClicked();
    void onFirstActivation();

    // Shows the window maximised, its stored state.
    void show();
    // Tab and Shift+Tab move the focus through the tab stops; true when `message` was
    // such a key for this window.
    bool moveFocusByKey(const MSG& message);

    std::vector<HWND> tabOrder() const override;

    // Where the launcher is installed and the project last chosen.
    Session& session() { return m_session; }
    // The work on threads of its own still under way, asked as the program ends.
    [[nodiscard]] WorkUnderWay workUnderWay();

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void loadDesign();
    // A control of `kind` inside `parent`, made as the designed layout's row says.
    static std::unique_ptr<Control> makeControl(layout::design::ControlKind kind, Control& parent,
                                                const layout::design::ControlDesign& designed);
    void wireEvents();
    // The count banner shows the list's project count.
    void showProjectCount();
    void activated();

    // The window's controls, in the designed creation order: destroyed last first, so
    // children go before their parents.
    std::array<std::unique_ptr<Control>, layout::design::kCreationOrder.size()> m_controls;
    std::optional<FolderListing> m_listedEarlier;
    CursorHandle m_customCursor;
    HWND m_lastFocus = nullptr;
    bool m_activatedOnce = false;
    Session m_session;
    jclic::FirstRunAnswering m_jclicAnswers;
    // Shared with the starts, which a share that stopped answering may keep past the window.
    std::shared_ptr<player::BrowserPlayer> m_browserPlayer = std::make_shared<player::BrowserPlayer>();
    StartQueue m_starts; // last: goes first, before what its starts use
};

} // namespace quintavo::win32
