// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include "core/catalogue/listfollow.h"
#include "core/catalogue/projectlist.h"
#include "core/catalogue/rowclick.h"
#include "core/catalogue/typeahead.h"
#include "core/layout/filerowlayout.h"
#include "handles.h"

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
class FileListBox : public Control, private FollowHost {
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
    void windowActivatedAgain() { m_follow.activatedAgain(); }

    // A worker is still reading the folder (or has just handed its rows back): one stuck
    // on a share that stopped answering never ends.
    bool readsUnderWay() const { return m_follow.readsUnderWay(); }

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
    // The list starts afresh, with nothing selected, at the top, when `afresh`.
    void startAfresh(bool afresh);
    // A worker's rows, back on the window's thread.
    void takeReadRows(ReadResult result);
    void runOnWorker(std::function<void()> read) override;
    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;
    bool inView() const override;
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
    // A character typed in the list, by the core's typing rule.
    void typeAhead(wchar_t typed);
    void raiseClick();

    ProjectList m_projects;
    COLORREF m_colour;
    BrushHandle m_background;
    int m_itemHeight;
    bool m_windowShown = false;
    RowClick m_click;
    // The ".zip" icon, looked up with the first rows and again on a move to a monitor of
    // another resolution.
    ImageListHandle m_zipIcon;
    int m_iconSize = layout::kIconSize;
    std::wstring m_shownName; // reused, so drawing a row allocates nothing
    TypeAhead m_typeAhead;
    wchar_t m_highSurrogate = 0; // the first half of a character typed in two messages
    ListFollow m_follow;
};

} // namespace quintavo::win32
