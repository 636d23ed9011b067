// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistmodel.h"

namespace quintavo {

void FileListModel::setRows(std::vector<std::string> names, std::vector<QString> shown)
{
    Q_ASSERT(names.size() == shown.size());
    beginResetModel();
    m_names = std::move(names);
    m_shown = std::move(shown);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_shown[static_cast<std::size_t>(index.row())];
}

} // namespace quintavo
