// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include "core/catalogue/followschedule.h"
#include "core/catalogue/projectlist.h"
#include "core/catalogue/readschedule.h"
#include "core/layout/filerowlayout.h"
#include "handles.h"

#include "platform/folderwatch.h"

#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quintavo::win32 {

// The files of one folder that fit a mask, in the user's collation order, each row drawn
// with the desktop's small icon for the file type. The system list holds no strings, only
// the number of rows: each visible row is drawn from the project list's names. A real
// change of its font or row height re-reads the folder on a worker thread: the rows stay
// until the new ones come back, which then replace them in one step and drop the
// selection. Once a folder is assigned the list follows it: a change in it, the window
// activated again, or the interval on a share reads it again on a worker, keeping the
// selected project, the rows in view and the focus.
class FileListBox : public Control {
public:
    FileListBox(Control* parent, const layout::design::ControlDesign& design, int itemHeight);
    ~FileListBox() override;

    ProjectList& projects() { return m_projects; }
    const ProjectList& projects() const { return m_projects; }

    // Enters `path` as the process's working folder for good and reads its rows and the
    // project count in one listing, on this thread: the window's one read before it
    // shows; `listed`, a listing of `path` with the list's mask made a moment before,
    // stands for that listing when there is one. Throws an InOutError, leaving the
    // list on its old folder, when it cannot be entered.
    void assignFolder(const std::string& path, std::optional<FolderListing> listed = std::nullopt);

    // The window has been shown: from now on a real change of font or row height reads
    // the folder anew.
    void windowShown();
    // The window is active again: a pupil back from JClic finds the folder as it is now.
    void windowActivatedAgain();

    // A worker is still reading the folder (or has just handed its rows back): one stuck
    // on a share that stopped answering never ends.
    bool readsUnderWay() const { return m_follow.readInFlight() || m_mailbox.use_count() > 1; }

    // The list's folder joined with the selected row's name; empty with no selection.
    std::string selectedFilePath() const;
    int selectedRow() const;
    int rowTotal() const;

    bool hasItemHeight() const override { return true; }
    int itemHeight() const override { return m_itemHeight; }
    void setItemHeight(int height) override;
    bool drawItem(const DRAWITEMSTRUCT& item) override;
    HBRUSH backgroundBrush(HDC dc) override;

    // Every selection the user makes: a left click on a row (also the selected one), and
    // every key press that moves or makes the selection.
    std::function<void()> onClick;
    // A re-read's rows came with another project count.
    std::function<void()> onCountChanged;

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void fontHeightChanged() override;
    void changeEnded() override;
    // With no integral height the system sizes the list as asked.
    bool movesAsAsked() const override { return true; }

private:
    // A real change of font or row height: the rows take the new height at once, and the
    // folder is read anew on a worker as the schedule says.
    void rebuild();
    // A rebuild's read: the list starts afresh, with nothing selected, at the top.
    void startReRead();
    // A read for any reason, on a worker once no other read is in flight.
    void askRead();
    void launchRead();
    // A worker's rows, back on the window's thread.
    void takeReadRows(ReadResult result);
    // The timer waits for the schedule's next moment.
    void armWake();
    // The list can be seen: shown, its window not minimised.
    bool inView() const;
    // Nothing selected, the caret on the first row, at the top.
    void clearSelection();
    // Shows the list's rows as a new list, with `selectedRow` (or -1 for none) selected
    // and `topRow` at the top.
    void showRows(int selectedRow, int topRow);
    // The shell's icon for ".zip" as the small icon at the monitor's resolution: its small
    // image, or its large one where the small icon is larger than that, drawn to size.
    void takeZipIcon();
    // The row under a point of the client area, or -1.
    int rowAt(int x, int y) const;
    LRESULT keyDown(WPARAM key, LPARAM lParam);
    // Typing selects the next row whose name starts with what was typed, as a list of
    // strings does: letters typed in quick succession make one prefix.
    void typeAhead(wchar_t typed);
    void raiseClick();

    ProjectList m_projects;
    COLORREF m_colour;
    BrushHandle m_background;
    int m_itemHeight;
    bool m_windowShown = false;
    ReadSchedule m_schedule;
    FollowSchedule m_follow;
    std::shared_ptr<ReadMailbox> m_mailbox;
    // Made once the folder is assigned; gone before the mailbox, so no news comes late.
    std::unique_ptr<platform::FolderWatch> m_watch;
    int m_pressedRow = -1;
    // The ".zip" icon, looked up with the first rows and again on a move to a monitor of
    // another resolution.
    ImageListHandle m_zipIcon;
    int m_iconSize = layout::kIconSize;
    std::wstring m_shownName; // reused, so drawing a row allocates nothing
    std::wstring m_typed;     // the prefix typed so far
    LONG m_lastTypedTime = 0;
};

} // namespace quintavo::win32
