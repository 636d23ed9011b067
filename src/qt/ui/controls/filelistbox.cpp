// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistbox.h"

#include "filenametext.h"
#include "zipicon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quintavo {

namespace {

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
{
    setModel(&m_model);
    setItemDelegate(new FileRowDelegate(m_model, m_look, m_itemHeight, *this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    takeColours();
    connect(this, &QAbstractItemView::clicked, this, &FileListBox::userSelected);
}

void FileListBox::setMask(std::string mask)
{
    m_list.setMask(std::move(mask));
}

void FileListBox::assignFolder(const std::string& path)
{
    m_list.enter(path);
    rebuild();
}

std::string FileListBox::selectedFilePath() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    return m_list.pathOf(static_cast<std::size_t>(selected.first().row()));
}

void FileListBox::readFolder()
{
    m_model.beginReplacingRows();
    m_list.read();
    m_model.endReplacingRows();
    m_stale = false;
    // Looking up the file type's icon reads the icon theme: a list with no rows spares it.
    if (m_look.icon.isNull() && rowTotal() > 0)
        m_look.icon = zipFileIcon();
}

void FileListBox::setItemHeight(int height)
{
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    rebuild();
}

void FileListBox::rebuild()
{
    if (isChanging())
        m_rebuildPending = true;
    else if (isVisible())
        readFolder();
    else
        m_stale = true;
}

void FileListBox::changeEnded()
{
    if (m_rebuildPending) {
        m_rebuildPending = false;
        rebuild();
    }
}

QSize FileListBox::clientSize() const
{
    QSize size = contentsRect().size();
    if (verticalScrollBar()->isVisibleTo(this))
        size.rwidth() -= verticalScrollBar()->width();
    return size.expandedTo(QSize(0, 0));
}

void FileListBox::setControlCursor(const QCursor& cursor)
{
    setCursor(cursor);
    // The scroll bar keeps the system's own pointer.
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
}

void FileListBox::fontHeightChanged()
{
    m_itemHeight = layout::rowHeightForCell(fontCellHeight());
    rebuild();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    const QPersistentModelIndex before = currentIndex();
    const bool hadSelection = selectionModel()->hasSelection();
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!hadSelection && arrow && before.isValid()) {
        // The first arrow press selects the row the caret is on rather than skip it.
        selectionModel()->setCurrentIndex(before, QItemSelectionModel::ClearAndSelect);
        emit userSelected();
        return;
    }
    QListView::keyPressEvent(event);
    const bool moved = currentIndex() != before && selectionModel()->isSelected(currentIndex());
    if (moved || (!hadSelection && selectionModel()->hasSelection()))
        emit userSelected();
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses a row.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is two clicks and nothing more: its second press counts as a press.
    mousePressEvent(event);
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

void FileListBox::showEvent(QShowEvent* event)
{
    if (m_stale)
        readFolder();
    QListView::showEvent(event);
}

bool FileListBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        emit mouseMoved(move->buttons(), move->modifiers(), move->position().toPoint());
    }
    return QListView::viewportEvent(event);
}

} // namespace quintavo
