// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistmodel.h"

#include "filenametext.h"

namespace quintavo {

// Serves a project list's rows to Qt's views straight from the list, keeping no copy. The list
// must outlive the model, and its rows must change only between beginReplacingRows() and
// endReplacingRows().
FileListModel::FileListModel(const ProjectList& list, QObject* parent)
    : QAbstractListModel(parent)
    , m_list(list)
{
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no row has children of its own.
    return parent.isValid() ? 0 : static_cast<int>(m_list.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    QString text;
    decodeFileName(name(index.row()), text);
    return text;
}

} // namespace quintavo
