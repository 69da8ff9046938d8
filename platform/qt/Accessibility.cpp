#include "Accessibility.h"

#include "platform/qt/Widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace quinx {

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();

int g_holds = 0;
QList<QPointer<ClickLabel>> g_heldPresses; // clickable labels pressed over the bus during a hold

// A button pressed over the bus is pushed down at once and clicks on its animation timer: during a
// hold that timer's events are kept from it, so that it clicks once the hold has ended.
class HoldFilter : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Timer && g_holds > 0) {
            if (auto *b = qobject_cast<QAbstractButton *>(o); b && b->isDown())
                return true;
        }
        return QObject::eventFilter(o, e);
    }
};
HoldFilter *g_filter = nullptr;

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
        if ((name == kPress || name == kToggle) && label()->answersClicks() && label()->isEnabled()) {
            if (g_holds > 0)
                g_heldPresses << label();
            else
                label()->activate();
        } else {
            QAccessibleWidget::doAction(name);
        }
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

InputHold::InputHold()
{
    if (g_holds++ == 0 && qApp) {
        g_filter = new HoldFilter;
        qApp->installEventFilter(g_filter);
    }
}

InputHold::~InputHold()
{
    if (--g_holds > 0)
        return;
    delete g_filter; // removes itself from the application
    g_filter = nullptr;
    // The held presses take effect when the game is back in its event loop, as held input does.
    const QList<QPointer<ClickLabel>> presses = std::exchange(g_heldPresses, {});
    for (const QPointer<ClickLabel> &l : presses) {
        if (l)
            QTimer::singleShot(0, l.data(), [l] {
                if (l && l->isEnabled())
                    l->activate();
            });
    }
}

} // namespace quinx
