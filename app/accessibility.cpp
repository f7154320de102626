#include "app/accessibility.h"

#include "app/picture_button.h"
#include "app/press_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace tornavela {

namespace {

// A label that is pressed like a button: its name is its accessible name, or else its words.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            pressControl(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("tornavela::PressLabel")) {
        const auto *label = static_cast<PressLabel *>(widget);
        return new PressableAccessible(widget, label->role() == PressLabel::Role::Link
                                                   ? QAccessible::Link
                                                   : QAccessible::Button);
    }
    // The upper picture of a picture button; any other picture is left to Qt.
    if (className == QLatin1String("QLabel") && PictureButton::of(widget))
        return new PressableAccessible(widget, QAccessible::Button);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(makeInterface);
}

bool pressControl(QWidget *control)
{
    if (auto *label = qobject_cast<PressLabel *>(control)) {
        label->press();
        return true;
    }
    if (PictureButton *button = PictureButton::of(control)) {
        button->press();
        return true;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->click();
        return true;
    }
    return false;
}

} // namespace tornavela
