// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace quintavo {

// The rows of a file list: names as the folder holds them, and as they are shown.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row at once.
    void setNames(std::vector<std::string> names);
    const std::string& name(int row) const { return m_names[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> m_names;
    std::vector<QString> m_shown;
};

} // namespace quintavo
