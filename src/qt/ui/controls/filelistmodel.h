// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/projectlist.h"

#include <QAbstractListModel>

#include <string_view>

namespace quintavo {

// The rows of a project list as a Qt model, names as the folder holds them; they are
// decoded for showing only when asked for.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FileListModel(const ProjectList& list, QObject* parent = nullptr);

    // Tells the views that every row is replaced: the list reads its folder in between.
    void beginReplacingRows() { beginResetModel(); }
    void endReplacingRows() { endResetModel(); }
    std::string_view name(int row) const { return m_list.name(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ProjectList& m_list;
};

} // namespace quintavo
