#include "Accessibility.h"

#include "platform/qt/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace quinx {

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();

// A label that answers clicks: a die (check box), a picture (button) or a clickable text.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel *l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }

    QAccessible::Role role() const override
    {
        switch (label()->accessibleKind()) {
        case ClickLabel::Kind::Button: return QAccessible::Button;
        case ClickLabel::Kind::CheckBox: return QAccessible::CheckBox;
        case ClickLabel::Kind::Auto: break;
        }
        if (label()->text().isEmpty())
            return label()->answersClicks() ? QAccessible::Button : QAccessible::Graphic;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const ClickLabel *l = label();
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        if (!l->text().isEmpty())
            return l->text();
        return l->toolTip().trimmed();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->accessibleKind() == ClickLabel::Kind::CheckBox) {
            s.checkable = true;
            s.checked = label()->accessibleChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (label()->answersClicks()) {
            names << kPress;
            if (label()->accessibleKind() == ClickLabel::Kind::CheckBox)
                names << kToggle;
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if ((name == kPress || name == kToggle) && label()->answersClicks() && label()->isEnabled())
            label()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A message box: an alert named by its title, its text as description.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        auto *box = static_cast<QMessageBox *>(widget());
        if (t == QAccessible::Name)
            return box->windowTitle();
        if (t == QAccessible::Description)
            return box->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only the most derived class decides; base classes are left to Qt.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (auto *l = qobject_cast<ClickLabel *>(w))
        return new ClickLabelAccessible(l);
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return new AlertAccessible(box);
    // The game's own top-level windows: the game window is a window, every other one a dialog.
    if (w->isWindow() && className.startsWith(QLatin1String("quinx::")))
        return new QAccessibleWidget(w, qobject_cast<QMainWindow *>(w) ? QAccessible::Window : QAccessible::Dialog);
    return nullptr;
}

} // namespace

void installAccessibility() { QAccessible::installFactory(factory); }

} // namespace quinx
