// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folderrows.h"

#include <QAbstractListModel>

#include <string_view>

namespace quintavo {

// The rows of a file list, names as the folder holds them; they are decoded for showing
// only when asked for.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row at once.
    void setRows(FolderRows rows);
    const FolderRows& rows() const { return m_rows; }
    std::string_view name(int row) const { return m_rows.name(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    FolderRows m_rows;
};

} // namespace quintavo
