// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistbox.h"

#include "filenametext.h"
#include "geometry.h"
#include "zipicon.h"

#include "core/catalogue/listselection.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <chrono>
#include <thread>

namespace quintavo {

namespace {

// Draws a folder's files as rows, turns keys and clicks into selections, and swaps in rows read on
// other threads. The rows live in m_list, which the model reads by reference, so replacing them
// goes through replaceRows() and its model reset. m_follow hears of changes, showing and folder
// news; its reads run through runOnWorker(), and their results come back by a queued call to
// takeReadRows(). The delegate refers to the list's own look and row height, so it uses new values
// at the next paint without being told.
class FileRowDelegate : public QStyledItemDelegate {
public:
    FileRowDelegate(const FileListModel& model, const FileRowLook& look, const int& rowHeight, QListView& view)
        : QStyledItemDelegate(&view)
        , m_model(model)
        , m_look(look)
        , m_rowHeight(rowHeight)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        int state = 0;
        if (option.state & QStyle::State_Selected)
            state |= static_cast<int>(FileRowLook::State::Selected);
        // Focus is asked of the view and its current index, not of the option's state. A selected
        // row with the focus gives 1 | 2 = 3.
        if (m_view.hasFocus() && index == m_view.currentIndex())
            state |= static_cast<int>(FileRowLook::State::Focused);
        decodeFileName(m_model.name(index.row()), m_shownName);
        m_look.paint(*painter, option.rect, m_shownName, option.fontMetrics, state);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(m_view.viewport()->width(), m_rowHeight);
    }

private:
    const FileListModel& m_model;
    const FileRowLook& m_look;
    const int& m_rowHeight;
    QListView& m_view;
    mutable QString m_shownName; // reused, so painting a row allocates nothing
};

} // namespace

FileListBox::FileListBox(QWidget* parent)
    : QListView(parent)
    , Control(static_cast<QWidget&>(*this))
    , m_follow(m_list, *this, [this](ReadResult result) {
        // The result can arrive on the worker's thread, while the model and the view belong to the
        // window's. The queued call makes the switch, and Qt drops it if the list is destroyed
        // while it waits.
        QMetaObject::invokeMethod(
            this, [this, rows = std::make_shared<ReadResult>(std::move(result))] { takeReadRows(std::move(*rows)); },
            Qt::QueuedConnection);
    })
{
    setModel(&m_model);
    setItemDelegate(new FileRowDelegate(m_model, m_look, m_itemHeight, *this));
    // Qt may then measure one row and use its size for the others, which holds because the
    // delegate gives every row the height m_itemHeight.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    takeColours();
    m_look.iconSize = layout::smallIconSize(pixelsPerInch());
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, [this] { m_follow.wake(); });
}

FileListBox::~FileListBox() = default;

void FileListBox::setMask(std::string mask)
{
    m_list.setMask(std::move(mask));
}

void FileListBox::assignFolder(const std::string& path)
{
    // A folder that cannot be entered throws here, before the model reset begins and before
    // m_follow is told, so the rows shown stay.
    m_list.enter(path);
    replaceRows([](ProjectList& list) {
        list.read();
        return true;
    });
    // Called only once the first rows are in. The news is queued like the read results, so
    // m_follow handles it on the list's thread whichever thread reports it.
    m_follow.folderRead([this](platform::FolderNews news) {
        QMetaObject::invokeMethod(this, [this, news] { m_follow.news(news); }, Qt::QueuedConnection);
    });
}

void FileListBox::runOnWorker(std::function<void()> read)
{
    // Nobody joins the thread, so a read that never ends does not hold up the window's thread.
    std::thread(std::move(read)).detach();
}

void FileListBox::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    // Starting a running timer replaces its wait, so at most one wake is pending; no value cancels
    // it.
    if (wait)
        m_wake.start(*wait);
    else
        m_wake.stop();
}

bool FileListBox::inView() const
{
    // Qt still counts a minimised window's widgets as visible, hence the second test.
    return isVisible() && !window()->isMinimized();
}

std::string FileListBox::selectedFilePath() const
{
    const int row = selectedRow();
    if (row < 0)
        return {};
    return m_list.pathOf(static_cast<std::size_t>(row));
}

int FileListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FileListBox::selectRow(int row)
{
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

template <typename Replace>
void FileListBox::replaceRows(Replace replace)
{
    // The reset makes the view forget its selection and current index, even when `replace` returns
    // false. A caller that wants them back must set them again afterwards.
    m_model.beginReplacingRows();
    const bool replaced = replace(m_list);
    m_model.endReplacingRows();
    // Looking up the file type's icon reads the icon theme: a list with no rows spares it.
    if (replaced && m_look.icon.isNull() && rowTotal() > 0)
        m_look.icon = zipFileIcon(m_look.iconSize);
}

void FileListBox::startAfresh(bool afresh)
{
    if (!afresh)
        return;
    // A new window in effect from now: what the user picks while the folder is read
    // stays picked when its rows come.
    selectionModel()->clear();
    scrollToTop();
}

void FileListBox::takeReadRows(ReadResult result)
{
    // m_follow sees the result first. When it turns the result down, the model is not reset and
    // the old rows stay.
    if (!m_follow.rowsBack(result))
        return;
    TakenRows taken;
    replaceRows([&](ProjectList& list) {
        // Both positions refer to the old rows: they are worked out before accept() runs, and the
        // selection is lost only when the reset ends. With no row at the top left corner the
        // second is -1.
        taken = list.accept(std::move(result), selectedRow(), indexAt(QPoint(0, 0)).row());
        return taken.taken;
    });
    // The selected project, the rows in view and the focus stay as they were.
    executeDelayedItemsLayout();
    if (taken.selectedRow >= 0)
        selectionModel()->setCurrentIndex(model()->index(taken.selectedRow, 0), QItemSelectionModel::ClearAndSelect);
    // Must come after the selection: a new current index can make the view scroll to it, which
    // would move the top row away again.
    if (taken.topRow >= 0)
        scrollTo(model()->index(taken.topRow, 0), QAbstractItemView::PositionAtTop);
    // Sent last, so a listener finds the new rows and the restored selection in place.
    if (taken.countChanged)
        emit projectCountChanged();
}

void FileListBox::setItemHeight(int height)
{
    // An unchanged height must not cost a new layout and another read of the folder.
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    rebuild();
}

void FileListBox::rebuild()
{
    scheduleDelayedItemsLayout();
    // m_follow's answer decides whether the selection and scroll position are dropped now. It is
    // told whether a change is still open and whether the list shows, and changeEnded() and
    // showEvent() ask it again later.
    startAfresh(m_follow.rebuilt(isChanging(), isVisible()));
}

void FileListBox::changeEnded()
{
    startAfresh(m_follow.changeEnded(isVisible()));
}

layout::Size FileListBox::clientSize() const
{
    // A contents width of 200 with a scroll bar of 17 gives 183; a width of 10 would give -7 and
    // is raised to 0. isVisibleTo() tells whether the bar would show along with the list, so the
    // size also holds while the list is hidden.
    QSize size = contentsRect().size();
    if (verticalScrollBar()->isVisibleTo(this))
        size.rwidth() -= verticalScrollBar()->width();
    return toSize(size.expandedTo(QSize(0, 0)));
}

void FileListBox::setControlCursor(const QCursor& cursor)
{
    setCursor(cursor);
    // The scroll bar keeps the system's own pointer.
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
}

void FileListBox::fontHeightChanged()
{
    // Uses the cell height the layout keeps, since the widget may not have taken the new font yet.
    // This overwrites a height given earlier through setItemHeight().
    m_itemHeight = layout::rowHeightForCell(fontCellHeight());
    rebuild();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    class Keyed final : public SelectableList {
    public:
        Keyed(FileListBox& list, QKeyEvent* event)
            : m_list(list)
            , m_event(event)
        {
        }
        int rowCount() const override { return m_list.rowTotal(); }
        int caretRow() const override { return m_list.currentIndex().row(); }
        int selectedRow() const override { return m_list.selectedRow(); }
        void selectRow(int row) override { m_list.selectRow(row); }
        // Names the base class, because a virtual call would come back into this handler without
        // end.
        void passKeyOn() override { m_list.QListView::keyPressEvent(m_event); }

    private:
        FileListBox& m_list;
        QKeyEvent* m_event;
    };

    ListKey key = ListKey::Other;
    switch (event->key()) {
    case Qt::Key_Up:
        key = ListKey::Up;
        break;
    case Qt::Key_Down:
        key = ListKey::Down;
        break;
    case Qt::Key_Home:
        key = ListKey::Home;
        break;
    case Qt::Key_End:
        key = ListKey::End;
        break;
    default:
        break;
    }
    // Ctrl, Alt and Meta mark a shortcut, not typing. Shift is left out of the test, so capitals
    // still count as typed.
    if (key == ListKey::Other && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && TypeAhead::types(event->text().toStdString())) {
        const int row = m_typeAhead.typed(event->text().toStdString(), std::chrono::milliseconds(event->timestamp()),
                                          m_list.rows(), selectedRow());
        if (row >= 0) {
            selectRow(row);
            emit userSelected();
        }
        // A typed character ends here even when no row fits, so Qt's own keyboard search does not
        // act on it as well.
        return;
    }
    Keyed keyed(*this, event);
    if (pressListKey(keyed, key))
        emit userSelected();
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, true);
}

void FileListBox::press(QMouseEvent* event, bool secondOfDouble)
{
    // Only the left button chooses a row.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Off the rows indexAt() gives an invalid index, so the row is -1.
    const int row = indexAt(event->position().toPoint()).row();
    if (secondOfDouble)
        m_click.doublePressed(row);
    else
        m_click.pressed(row);
    QListView::mousePressEvent(event);
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    // QListView has handled the release by now, so its selection work is done when userSelected()
    // goes out.
    if (event->button() == Qt::LeftButton && m_click.released(indexAt(event->position().toPoint()).row()))
        emit userSelected();
}

void FileListBox::takeColours()
{
    m_look.background = palette().color(QPalette::Base);
    m_look.text = palette().color(QPalette::Text);
    m_look.highlight = palette().color(QPalette::Highlight);
    m_look.highlightedText = palette().color(QPalette::HighlightedText);
}

void FileListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        takeColours();
    QListView::changeEvent(event);
}

bool FileListBox::event(QEvent* event)
{
    // A pupil coming back from JClic finds the folder as it is now; the window's first
    // activation comes right after its first read.
    if (event->type() == QEvent::WindowActivate && std::exchange(m_activatedBefore, true))
        m_follow.activatedAgain();
    return QListView::event(event);
}

void FileListBox::showEvent(QShowEvent* event)
{
    startAfresh(m_follow.shows(isChanging()));
    QListView::showEvent(event);
}

} // namespace quintavo
