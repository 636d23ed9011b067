// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelaccessible.h"

#include "panel.h"

#include <QAccessibleWidget>

namespace quintavo {

namespace {

// Tells screen readers what a panel is. setAccessibleRole() stores the role as a property on the
// panel, and the factory panelInterface() reads it when Qt asks for the panel's interface. The
// resulting AccessiblePanel reports that role, falls back on the caption for a name and, as a
// button, offers a press. The role is read only when the interface is made, so it must be set
// before then.
const char* const kRoleProperty = "quintavoAccessibleRole";

class AccessiblePanel : public QAccessibleWidget {
public:
    AccessiblePanel(Panel* panel, QAccessible::Role role)
        : QAccessibleWidget(panel, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        // A name set on the widget wins; the caption only fills in for an empty one.
        if (kind == QAccessible::Name && own.isEmpty())
            return panel()->caption();
        return own;
    }

    QStringList actionNames() const override
    {
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Emits the panel's signal directly, so a screen reader's press reaches the same listeners
        // as a mouse click without passing through the mouse handlers.
        if (role() == QAccessible::Button && action == pressAction())
            emit panel()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Panel* panel() const { return static_cast<Panel*>(widget()); }
};

QAccessibleInterface* panelInterface(const QString&, QObject* object)
{
    auto* panel = qobject_cast<Panel*>(object);
    // Null tells Qt that this factory does not serve the object, so it goes on looking elsewhere.
    if (panel == nullptr)
        return nullptr;
    const QVariant role = panel->property(kRoleProperty);
    return new AccessiblePanel(panel, role.isValid() ? role.value<QAccessible::Role>() : QAccessible::Pane);
}

QAccessible::Role qtRole(layout::design::AccessibleRole role)
{
    switch (role) {
    case layout::design::AccessibleRole::List:
        return QAccessible::List;
    case layout::design::AccessibleRole::StaticText:
        return QAccessible::StaticText;
    case layout::design::AccessibleRole::PushButton:
        return QAccessible::Button;
    case layout::design::AccessibleRole::ComboBox:
        return QAccessible::ComboBox;
    case layout::design::AccessibleRole::Pane:
        break;
    }
    return QAccessible::Pane;
}

} // namespace

void setAccessibleRole(Panel& panel, QAccessible::Role role)
{
    // The factory serves every panel of the process; one installation is enough.
    static const bool installed = (QAccessible::installFactory(panelInterface), true);
    Q_UNUSED(installed);
    panel.setProperty(kRoleProperty, QVariant::fromValue(role));
}

void describeForScreenReaders(QWidget& widget, const layout::design::AccessibleDesign& described)
{
    // Only panels take the described role; other widgets keep the one Qt gives them but still get
    // the name below.
    if (auto* panel = qobject_cast<Panel*>(&widget))
        setAccessibleRole(*panel, qtRole(described.role));
    if (described.name.empty())
        return;
    widget.setAccessibleName(QString::fromUtf8(described.name.data(), static_cast<qsizetype>(described.name.size())));
}

} // namespace quintavo
