// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include "core/layout/comboboxsize.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStylePainter>
#include <QTimer>

namespace quintavo {

namespace {

// What a field without a frame keeps free inside its edges.
constexpr int kFieldSideMargin = 2;

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
    , Control(static_cast<QWidget&>(*this))
{
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
}

QLineEdit& ComboBox::editField()
{
    if (lineEdit() == nullptr) {
        setEditable(true);
        lineEdit()->setMaxLength(layout::kComboTextLimit);
        // Completion must not turn a hand-typed text into an entry of another letter case:
        // the text is compared exactly when it is used.
        completer()->setCaseSensitivity(Qt::CaseSensitive);
        // Qt on Linux names a combo box by its text; its edit field carries the name.
        lineEdit()->setAccessibleName(accessibleName());
    }
    return *lineEdit();
}

void ComboBox::setDesignedHeight(int height)
{
    m_frameHeight = layout::comboFrameHeight(height, fontCellHeight());
    fontHeightChanged();
}

int ComboBox::heightForFont() const
{
    // Qt fits the edit field inside the box: the box has no border of its own to keep.
    return layout::comboHeightForFont(fontHeight(), [this] { return fontCellHeight(); }, m_frameHeight, 0);
}

void ComboBox::setBounds(const layout::Bounds& bounds)
{
    Control::setBounds({bounds.left, bounds.top, bounds.width, heightForFont()});
}

int ComboBox::itemHeight() const
{
    return fontCellHeight();
}

void ComboBox::fontHeightChanged()
{
    resize(width(), heightForFont());
}

bool ComboBox::event(QEvent* event)
{
    // The field must be there before the focus or the pointer reaches it.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter)
        editField();
    return QComboBox::event(event);
}

void ComboBox::paintEvent(QPaintEvent* event)
{
    if (lineEdit() != nullptr) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    paintFieldText(painter, option);
    if (!m_fieldQueued) {
        m_fieldQueued = true;
        // Queued, so it runs once this frame has been handed over.
        QTimer::singleShot(0, this, [this] { editField(); });
    }
}

void ComboBox::paintFieldText(QPainter& painter, const QStyleOptionComboBox& box) const
{
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics = fontMetrics();
    const int room = field.width() - 2 * kFieldSideMargin;
    const int top = field.y() + (field.height() - metrics.height() + 1) / 2;
    const int width = metrics.horizontalAdvance(box.currentText);
    // A text too long for the field shows its end, where the field's cursor stands.
    const int scroll = width + 1 <= room ? 0 : width - room + 1;
    painter.setClipRect(field);
    painter.setPen(box.palette.color(QPalette::Text));
    painter.drawText(QPoint(field.x() + kFieldSideMargin - scroll, top + metrics.ascent()), box.currentText);
}

} // namespace quintavo
