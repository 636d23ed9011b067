// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "filelistmodel.h"
#include "filerow.h"
#include "filerowlayout.h"

#include "projectlist.h"

#include <QListView>

#include <string>

namespace quintavo {

// A list of the files of one folder that fit a mask, in the user's collation order,
// each row drawn with the desktop's icon for the file type. A real change of its font or
// row height re-reads the folder, which also drops the selection.
class FileListBox : public QListView, public Control {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    void setMask(std::string mask);
    const std::string& mask() const { return m_list.mask(); }

    // The folder the list shows: the working folder when the list was made, until a
    // folder is assigned.
    const std::string& folder() const { return m_list.folder(); }
    // What the list shows: its folder, mask and rows.
    const ProjectList& projects() const { return m_list; }

    // Enters `path` as the process's working folder for good and shows it. Throws an
    // InOutError, leaving the list on its old folder, when it cannot be entered.
    // A list reads its folder only while it is shown: one that is hidden reads it when
    // it shows, so a window that is rescaled as it first shows reads it once.
    void assignFolder(const std::string& path);

    // The list's folder joined with the selected row's name; empty with no selection.
    std::string selectedFilePath() const;

    int rowTotal() const { return m_model.rowCount(); }

    bool hasItemHeight() const override { return true; }
    int itemHeight() const override { return m_itemHeight; }
    void setItemHeight(int height) override;
    QSize clientSize() const override;
    void setControlCursor(const QCursor& cursor) override;

signals:
    // Raised for every selection the user makes: a left click on a row (also the
    // selected one), and every key press that moves or makes the selection.
    void userSelected();
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint& position);

protected:
    void fontHeightChanged() override;
    void changeEnded() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Enters the list's folder (a failure is ignored) and reads its rows anew.
    void readFolder();
    // The rows are painted in the list's palette colours, looked up when it changes.
    void takeColours();
    // Reads now, once the change under way has ended, or when the list shows.
    void rebuild();

    ProjectList m_list;
    FileListModel m_model{m_list};
    FileRowLook m_look;
    int m_itemHeight = layout::kMinimumRowHeight;
    bool m_stale = true; // the rows are to be read before the list next shows
    bool m_rebuildPending = false;
};

} // namespace quintavo
