// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistmodel.h"

#include <QFile>

namespace quintavo {

// Keeps the raw file names next to their decoded texts, index for index, so a view asking for a
// row gets text decoded once, when the names were set.
void FileListModel::setNames(std::vector<std::string> names)
{
    beginResetModel();
    m_names = std::move(names);
    m_shown.clear();
    m_shown.reserve(m_names.size());
    // fromRawData copies nothing; the bytes stay in m_names while decodeName reads them.
    for (const std::string& name : m_names)
        m_shown.push_back(QFile::decodeName(QByteArray::fromRawData(name.data(), static_cast<qsizetype>(name.size()))));
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_shown[static_cast<std::size_t>(index.row())];
}

} // namespace quintavo
