#include "Accessibility.h"

#include "platform/Text.h"
#include "platform/qt/Widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace quinx {

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();

constexpr const char *kHidden = "quinxHiddenFromReaders";
constexpr const char *kHidesChildren = "quinxHidesChildrenFromReaders";
constexpr const char *kNotice = "quinxReaderNotice";
constexpr const char *kOnFocusOnly = "quinxSaidOnFocusOnly";

// The notices waiting to be shown, in order, and the pace of the reader.
struct PendingNotice {
    QPointer<QWidget> window;
    QString text;
    Speech kind = Speech::Report;
};
QList<PendingNotice> g_pending;
QTimer *g_paceTimer = nullptr; // runs while the last notice shown is being said
ReaderPace g_pace;

// Takes a window's notices away when it hides: a notice shown again with its window would be said
// again.
class NoticeSweeper : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
            for (QObject *child : o->findChildren<QObject *>())
                if (child->property(kNotice).toBool())
                    child->deleteLater();
        }
        return false;
    }
};
NoticeSweeper *g_sweeper = nullptr;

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

struct HoldWatch {
    QPointer<QObject> receiver;
    std::function<void(bool)> fn;
};
QList<HoldWatch> g_holdWatches;

void tellHoldWatches(bool held)
{
    g_holdWatches.removeIf([](const HoldWatch &w) { return !w.receiver; });
    const QList<HoldWatch> watches = g_holdWatches; // a receiver may go while it is told
    for (const HoldWatch &w : watches)
        if (w.receiver)
            w.fn(held);
}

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
        if (label()->text().isEmpty()) {
            // An empty cell (no text, no picture, no name) is no button, whatever a click on it does.
            if (label()->pixmap().isNull() && text(QAccessible::Name).isEmpty())
                return QAccessible::StaticText;
            return label()->answersClicks() ? QAccessible::Button : QAccessible::Graphic;
        }
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // The tooltip that names a picture is not said a second time as its description.
            const QString d = QAccessibleWidget::text(t);
            return d.trimmed() == text(QAccessible::Name) ? QString() : d;
        }
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const ClickLabel *l = label();
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        if (!l->text().isEmpty())
            return spelledAsWords(l->text());
        return l->toolTip().trimmed();
    }

    // A cell said on its focus only is the label of its window for the bridge: a reader leaves
    // the labels that label something out of the reading of the window.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> rels = QAccessibleWidget::relations(match);
        if (label()->property(kOnFocusOnly).toBool() && (match & QAccessible::Labelled))
            if (QAccessibleInterface *w = QAccessible::queryAccessibleInterface(label()->window()))
                rels.append({w, QAccessible::Labelled});
        return rels;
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

// A container that does not list the children hidden from readers; a window of the game says its
// title in words.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // A frame without a title only holds its controls together: no group of its own for a reader,
    // which would say the titled group around it once more.
    QAccessible::Role role() const override
    {
        if (auto *g = qobject_cast<QGroupBox *>(widget()); g && g->title().isEmpty() && g->accessibleName().isEmpty())
            return QAccessible::Client;
        return QAccessibleWidget::role();
    }

    static bool hidden(const QAccessibleInterface *iface)
    {
        const QObject *o = iface ? iface->object() : nullptr;
        return o && o->isWidgetType()
               && (hiddenFromReaders(static_cast<const QWidget *>(o)) || o->property(kNotice).toBool());
    }

    int childCount() const override
    {
        int n = 0;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            n += hidden(QAccessibleWidget::child(i)) ? 0 : 1;
        return n;
    }

    QAccessibleInterface *child(int index) const override
    {
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (!hidden(c) && index-- == 0)
                return c;
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *c) const override
    {
        if (hidden(c))
            return -1;
        const int all = QAccessibleWidget::indexOfChild(c);
        if (all < 0)
            return -1;
        int index = 0;
        for (int i = 0; i < all; ++i)
            index += hidden(QAccessibleWidget::child(i)) ? 0 : 1;
        return index;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *g = qobject_cast<QGroupBox *>(widget()))
                return QString(g->title()).remove(QLatin1Char('&'));
            if (widget()->isWindow())
                return spelledAsWords(widget()->windowTitle());
        }
        return QAccessibleWidget::text(t);
    }
};

// A notice stands on its own for a reader: its parent is the application, so that a reader says
// its text alone, not the name and text of the window that holds it once more ahead of it. The
// window does not list it among its children either.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// A message box: an alert named by its title. Its text is its label's, which the reader says with
// the alert: given as the description too, it was said twice.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        auto *box = static_cast<QMessageBox *>(widget());
        if (t == QAccessible::Name)
            return spelledAsWords(box->windowTitle());
        if (t == QAccessible::Description)
            return QString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only the most derived class decides; base classes are left to Qt.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (w->property(kNotice).toBool())
        return new NoticeAccessible(w);
    if (auto *l = qobject_cast<ClickLabel *>(w))
        return new ClickLabelAccessible(l);
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return new AlertAccessible(box);
    // The game's own top-level windows: the game window is a window, every other one a dialog.
    if (w->isWindow() && className.startsWith(QLatin1String("quinx::")))
        return new ContainerAccessible(w, qobject_cast<QMainWindow *>(w) ? QAccessible::Window : QAccessible::Dialog);
    if (qobject_cast<QGroupBox *>(w))
        return new ContainerAccessible(w, QAccessible::Grouping);
    // The pages of a tab widget are its tabs' for a reader: their stack is no "layered pane" of its
    // own, said each time the focus enters a page.
    if (auto *stack = qobject_cast<QStackedWidget *>(w); stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
        return new ContainerAccessible(w, QAccessible::Client);
    if (w->property(kHidesChildren).toBool())
        return new ContainerAccessible(w, QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory); // once: a factory already installed is not added again
}

void hideFromReaders(QWidget *w)
{
    w->setProperty(kHidden, true);
    if (w->parentWidget())
        w->parentWidget()->setProperty(kHidesChildren, true);
}

bool hiddenFromReaders(const QWidget *w) { return w && w->property(kHidden).toBool(); }

int g_listensForTests = -1;

bool readerListens() { return g_listensForTests >= 0 ? g_listensForTests == 1 : QAccessible::isActive(); }

void setReaderListensForTests(int listens) { g_listensForTests = listens; }

namespace {

int readingMs(const QString &text) { return g_pace.minimumMs + g_pace.msPerChar * int(text.size()); }

void showNextNotice();

void startPace(int ms)
{
    if (!g_paceTimer) {
        g_paceTimer = new QTimer(qApp);
        g_paceTimer->setSingleShot(true);
        QObject::connect(g_paceTimer, &QTimer::timeout, qApp, [] { showNextNotice(); });
    }
    g_paceTimer->start(ms);
}

void showNextNotice()
{
    while (!g_pending.isEmpty()) {
        PendingNotice next = g_pending.takeFirst();
        // News for a window that has just hidden (the game window when the final standings come)
        // goes to the window in front; with none, it is no longer news when its window comes back.
        if (!next.window || !next.window->isVisible()) {
            QWidget *front = QApplication::activeWindow();
            if (!front || !front->isVisible())
                continue;
            next.window = front;
        }
        // The reports waiting for the same window are said in one go.
        while (next.kind == Speech::Report && !g_pending.isEmpty() && g_pending.first().window == next.window
               && g_pending.first().kind == Speech::Report)
            next.text += QLatin1Char(' ') + g_pending.takeFirst().text;
        QWidget *window = next.window->window();
        if (!g_sweeper) {
            g_sweeper = new NoticeSweeper;
            g_sweeper->setParent(qApp);
        }
        window->removeEventFilter(g_sweeper);
        window->installEventFilter(g_sweeper);
        // A new notification each time: the reader never hears an old text in place of the new one.
        auto *notice = new QWidget(next.window);
        notice->setProperty(kNotice, true);
        next.window->setProperty(kHidesChildren, true); // a window's notices are not its children for a reader
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 1, 1);
        notice->setAccessibleName(next.text);
        notice->show();
        const int said = readingMs(next.text);
        const int life = said + g_pace.lingerMs;
        QPointer<QWidget> guard(notice);
        if (life <= 0)
            notice->deleteLater();
        else
            QTimer::singleShot(life, qApp, [guard] {
                if (guard)
                    guard->deleteLater();
            });
        // The next one waits until this one is said; a reading on demand may be cut short by news,
        // though not before the reader has taken it.
        const int wait = next.kind == Speech::Reading ? qMin(said, g_pace.minimumMs) : said;
        if (wait > 0) {
            startPace(wait);
            return;
        }
    }
}

} // namespace

void announceToReader(QWidget *window, const QString &text, Speech kind)
{
    if (text.isEmpty() || !window || !readerListens())
        return;
    g_pending.append({window, text, kind});
    if (!g_paceTimer || !g_paceTimer->isActive())
        showNextNotice();
}

void announceAfterOpening(QWidget *window, const QString &text)
{
    if (text.isEmpty() || !window || !readerListens())
        return;
    // What the reader says of the opening: the title, the focused control and their roles.
    QString opening = window->window()->windowTitle();
    if (QWidget *focus = window->window()->focusWidget())
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(focus))
            opening += QLatin1Char(' ') + i->text(QAccessible::Name);
    const int wait = g_pace.minimumMs == 0 && g_pace.msPerChar == 0 ? 0 : readingMs(opening) + 2 * g_pace.minimumMs;
    QPointer<QWidget> guard(window);
    QTimer::singleShot(wait, window, [guard, text] {
        if (guard)
            announceToReader(guard, text);
    });
}

namespace {
struct CatchUp {
    QPointer<QObject> receiver;
    std::function<void()> flush;
};
QList<CatchUp> g_catchUps;
bool g_catchingUp = false;

// Words wait to be handed to the reader, or the pace holds the next ones back.
bool wordsWaiting() { return !g_pending.isEmpty() || (g_paceTimer && g_paceTimer->isActive()); }
} // namespace

bool readerBusy() { return g_catchingUp || wordsWaiting(); }

void whenReaderCatchesUp(QObject *receiver, std::function<void()> flush)
{
    g_catchUps.append({receiver, std::move(flush)});
}

void letReaderCatchUp(int capMs)
{
    if (g_catchingUp || !readerListens() || !qApp)
        return;
    g_catchUps.removeIf([](const CatchUp &c) { return !c.receiver; });
    const QList<CatchUp> catchUps = g_catchUps; // a receiver may go while it is told
    for (const CatchUp &c : catchUps)
        if (c.receiver)
            c.flush();
    if (!readerBusy())
        return;
    g_catchingUp = true;
    {
        InputHold hold;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
            if (!wordsWaiting())
                loop.quit();
        });
        poll.start(40);
        QTimer::singleShot(qMax(capMs, 0), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    g_catchingUp = false;
}

void sayOnFocusOnly(QWidget *w)
{
    if (w)
        w->setProperty(kOnFocusOnly, true);
}

void setReaderPace(const ReaderPace &pace)
{
    g_pace = pace;
    if (g_paceTimer && g_paceTimer->isActive())
        startPace(0);
}

ReaderPace readerPace() { return g_pace; }

InputHold::InputHold()
{
    if (g_holds++ == 0 && qApp) {
        g_filter = new HoldFilter;
        qApp->installEventFilter(g_filter);
        tellHoldWatches(true);
    }
}

InputHold::~InputHold()
{
    if (--g_holds > 0)
        return;
    delete g_filter; // removes itself from the application
    g_filter = nullptr;
    tellHoldWatches(false);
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

void whenInputHeld(QObject *receiver, std::function<void(bool held)> fn)
{
    g_holdWatches.append({receiver, std::move(fn)});
}

} // namespace quinx
