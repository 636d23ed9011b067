// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "core/layout/filerowlayout.h"
#include "filelistmodel.h"
#include "filerow.h"

#include "core/catalogue/listfollow.h"
#include "core/catalogue/projectlist.h"
#include "core/catalogue/rowclick.h"
#include "core/catalogue/typeahead.h"

#include <QListView>
#include <QTimer>

#include <memory>
#include <string>

namespace quintavo {

// A list of the files of one folder that fit a mask, in the user's collation order,
// each row drawn with the desktop's icon for the file type. A real change of its font or
// row height re-reads the folder on a worker thread: the rows stay until the new ones
// come back, which then replace them in one step and drop the selection. Once a folder is
// assigned the list follows it: a change in it, the window activated again, or the
// interval on a share reads it again on the worker, keeping the selected project, the
// rows in view and the focus.
class FileListBox : public QListView, public Control, private FollowHost {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;

    void setMask(std::string mask);
    const std::string& mask() const { return m_list.mask(); }

    // The folder the list shows: the working folder when the list was made, until a
    // folder is assigned.
    const std::string& folder() const { return m_list.folder(); }
    // What the list shows: its folder, mask and rows.
    const ProjectList& projects() const { return m_list; }

    // Enters `path` as the process's working folder for good and reads its rows and the
    // project count in one listing, on this thread: the window's one read before it
    // shows. Throws an InOutError, leaving the list on its old folder, when it cannot be
    // entered.
    void assignFolder(const std::string& path);

    // A worker is still reading the folder (or has just handed its rows back): one stuck
    // on a share that stopped answering never ends.
    bool readsUnderWay() const { return m_follow.readsUnderWay(); }

    // The list's folder joined with the selected row's name; empty with no selection.
    std::string selectedFilePath() const;

    int rowTotal() const { return m_model.rowCount(); }

    bool hasItemHeight() const override { return true; }
    int itemHeight() const override { return m_itemHeight; }
    void setItemHeight(int height) override;
    layout::Size clientSize() const override;
    void setControlCursor(const QCursor& cursor) override;

signals:
    // Raised for every selection the user makes: a left click on a row (also the
    // selected one), and every key press that moves or makes the selection.
    void userSelected();
    // A re-read's rows came with another project count.
    void projectCountChanged();

protected:
    void fontHeightChanged() override;
    void changeEnded() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Replaces every row by what `replace` makes of the list.
    template <typename Replace>
    void replaceRows(Replace replace);
    // The rows are painted in the list's palette colours, looked up when it changes.
    void takeColours();
    // A real change of font or row height: the rows take the new height at once, and the
    // folder is read anew on a worker as the schedule says.
    void rebuild();
    // A left press, or a double click's second press, goes to the list as a press.
    void press(QMouseEvent* event, bool secondOfDouble);
    // The list starts afresh, with nothing selected, at the top, when `afresh`.
    void startAfresh(bool afresh);
    void runOnWorker(std::function<void()> read) override;
    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;
    bool inView() const override;
    // The selected row, or -1.
    int selectedRow() const;
    // Selects `row`, puts the current index on it and scrolls it into view.
    void selectRow(int row);
    // A worker's rows, back on the window's thread.
    void takeReadRows(ReadResult result);

    ProjectList m_list;
    FileListModel m_model{m_list};
    FileRowLook m_look;
    int m_itemHeight = layout::kMinimumRowHeight;
    QTimer m_wake;
    bool m_activatedBefore = false;
    RowClick m_click;
    TypeAhead m_typeAhead;
    ListFollow m_follow;
};

} // namespace quintavo
