// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include "core/layout/comboboxsize.h"

#include <QCompleter>
#include <QLineEdit>

namespace quintavo {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
    , Control(static_cast<QWidget&>(*this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setMaxLength(layout::kComboTextLimit);
    // Completion must not turn a hand-typed text into an entry of another letter case:
    // the text is compared exactly when it is used.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void ComboBox::setFrameHeight(int frameHeight)
{
    m_frameHeight = frameHeight;
    fontHeightChanged();
}

int ComboBox::heightForFont() const
{
    return layout::comboHeightForFont(fontHeight(), fontCellHeight(), m_frameHeight);
}

void ComboBox::setBounds(const QRect& bounds)
{
    Control::setBounds(QRect(bounds.topLeft(), QSize(bounds.width(), heightForFont())));
}

int ComboBox::itemHeight() const
{
    return fontCellHeight();
}

void ComboBox::fontHeightChanged()
{
    resize(width(), heightForFont());
}

} // namespace quintavo
