// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control.h"
#include "core/catalogue/modulestate.h"
#include "core/catalogue/projectlisting.h"
#include "core/jclic/firstrun.h"
#include "core/launch/startqueue.h"
#include "core/player/browserplayer.h"

#include <chrono>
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
class TForm1 : public Control {
public:
    // Builds the window with its controls as designed, owned by `owner`; the window
    // stays hidden.
    explicit TForm1(HWND owner);
    ~TForm1() override;

    std::unique_ptr<ResizerPanel> Files;
    std::unique_ptr<FileListBox> CaricaSwf;
    std::unique_ptr<Panel> VaiIndietro;
    std::unique_ptr<Panel> Esci;
    std::unique_ptr<Panel> Panel1;
    std::unique_ptr<Button> RzButton1;
    std::unique_ptr<Button> RzButton2;
    std::unique_ptr<ComboBox> Installa;

    // The projects folder listed as FormCreate's read lists it, with no window needed:
    // made before the window and handed to listedEarlier(), it stands for that listing.
    static FolderListing listProjectFolder();
    void listedEarlier(std::optional<FolderListing> listing) { m_listedEarlier = std::move(listing); }

    void FormCreate(Control* Sender);
    void CaricaSwfClick(Control* Sender);
    void VaiIndietroClick(Control* Sender);
    void CaricaSwfMouseMove(Control* Sender, WPARAM Shift, int X, int Y);
    void EsciClick(Control* Sender);
    void RzButton2Click(Control* Sender);
    void FormActivate(Control* Sender);

    // Shows the window maximised, its stored state.
    void show();
    // Tab and Shift+Tab move the focus through the tab stops; true when `message` was
    // such a key for this window.
    bool moveFocusByKey(const MSG& message);

    std::vector<HWND> tabOrder() const override;

    bool jclicAnswersUnderWay() const { return m_jclicAnswers.underWay(); }
    // Whether a choice's or the install button's start is still being made; asked first,
    // since the player's server is made by a choice's start.
    bool startsUnderWay() { return !m_starts.finish(std::chrono::milliseconds(0)); }
    bool playerServingUnderWay() const { return m_browserPlayer->servingUnderWay(); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void loadDesign();
    // The control built from one row of the designed layout.
    Control& controlFor(const layout::design::ControlDesign& designed) const;
    void wireEvents();
    // The count banner shows the list's project count.
    void showProjectCount();
    void activated();

    std::optional<FolderListing> m_listedEarlier;
    CursorHandle m_customCursor;
    HWND m_lastFocus = nullptr;
    bool m_activatedOnce = false;
    jclic::FirstRunAnswering m_jclicAnswers;
    // Shared with the starts, which a share that stopped answering may keep past the window.
    std::shared_ptr<player::BrowserPlayer> m_browserPlayer = std::make_shared<player::BrowserPlayer>();
    StartQueue m_starts; // last: goes first, before what its starts use
};

} // namespace quintavo::win32
