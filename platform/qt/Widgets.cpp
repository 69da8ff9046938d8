#include "Widgets.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/LayoutScale.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

namespace quinx {

QFont uiFont(double points, bool bold, bool underline)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) { installAccessibility(); }

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        emit rightPressed(e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(e->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is the double click itself: it never starts another
    // Click (QLabel would treat it as a press, and its release would click once more).
    if (e->button() == Qt::LeftButton) {
        m_pressed = false;
        emit doubleClicked();
        e->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(e);
}

void ClickLabel::setKeyboardReachable() { setFocusPolicy(Qt::StrongFocus); }

void ClickLabel::keyPressEvent(QKeyEvent *e)
{
    const bool press = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (press && focusPolicy() != Qt::NoFocus && e->modifiers() == Qt::NoModifier) {
        if (!e->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClickLabel::setAccessibleChecked(bool on)
{
    if (m_checked == on)
        return;
    m_checked = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

bool ClickLabel::answersClicks() const { return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked)); }

ShapeWidget::ShapeWidget(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::Window));
    if (m_kind == Circle) {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    p.setPen(QPen(Qt::black, 1));
    const int side = qMin(width(), height()) - 1;
    const QRectF sq((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.drawRoundedRect(sq.adjusted(0.5, 0.5, -0.5, -0.5), side / 8.0, side / 8.0);
}

namespace {

constexpr const char *kUsedWhenDisabled = "quinxUsedWhenDisabled";

// Paints a coloured button itself, in place of the style: one shared filter, no style of its own.
class FlatButtonPainter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QPushButton *>(o);
        if (!w || e->type() != QEvent::Paint)
            return false;
        QPainter painter(w);
        paint(w, &painter);
        return true;
    }

private:
    static void paint(QPushButton *w, QPainter *p)
    {
        QStyleOptionButton b;
        b.initFrom(w);
        b.text = w->text();
        if (w->isDown() || w->isChecked())
            b.state |= QStyle::State_Sunken;
        QColor face = b.palette.color(QPalette::Active, QPalette::Button);
        // A button disabled only through its frame (a category between two turns) keeps its raised
        // look; one disabled itself is flat in its colour, or a shade darker when disabled means
        // "used" (a filled category).
        const bool raised =
            (b.state & QStyle::State_Enabled) || (w->parentWidget() && w->isEnabledTo(w->parentWidget()));
        if (!raised && w->property(kUsedWhenDisabled).toBool())
            face = face.darker(115);
        const bool down = b.state & QStyle::State_Sunken;
        const QRect r = b.rect.adjusted(0, 0, -1, -1);
        p->fillRect(b.rect, face);
        if (raised) {
            // A dark outline; inside it, raised (sunken while pressed): light top and left edges,
            // dark bottom and right ones.
            p->setPen(QColor(0x20, 0x20, 0x20));
            p->drawRect(r);
            const QRect in = r.adjusted(1, 1, -1, -1);
            const QColor light = face.lighter(160), dark = face.darker(200);
            p->setPen(down ? dark : light);
            p->drawLine(in.topLeft(), in.topRight());
            p->drawLine(in.topLeft(), in.bottomLeft());
            p->setPen(down ? light : dark);
            p->drawLine(in.bottomLeft(), in.bottomRight());
            p->drawLine(in.topRight(), in.bottomRight());
        } else {
            p->setPen(face.darker(140));
            p->drawRect(r);
        }

        // The caption: the window's text colour while usable, a dark shade of the face otherwise.
        const QColor text = b.state & QStyle::State_Enabled ? b.palette.color(QPalette::Active, QPalette::ButtonText)
                                                            : face.darker(raised ? 200 : 260);
        QRect textRect = b.rect.adjusted(4, 2, -4, -2);
        if (down)
            textRect.translate(1, 1);
        p->setPen(text);
        p->setFont(w->font());
        p->drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, b.text);

        if ((b.state & QStyle::State_Enabled) && (b.state & QStyle::State_HasFocus)) {
            // The focus mark: a dotted frame inside the edges, in the game's dark blue.
            p->setPen(QPen(QColor(0x00, 0x00, 0x80), 2, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(b.rect).adjusted(3.5, 3.5, -3.5, -3.5));
        }
    }
};

FlatButtonPainter *flatButtonPainter()
{
    static QPointer<FlatButtonPainter> painter;
    if (!painter)
        painter = new FlatButtonPainter(qApp); // goes with the application
    return painter;
}

} // namespace

void setFlatButton(QWidget *button, bool usedWhenDisabled)
{
    if (button && usedWhenDisabled)
        button->setProperty(kUsedWhenDisabled, true);
    if (button && !button->property("quinxFlat").toBool()) {
        button->setProperty("quinxFlat", true);
        button->installEventFilter(flatButtonPainter());
        button->update();
    }
}

void setBackColour(QWidget *w, int rgb)
{
    if (rgb == kUnset)
        return;
    QPalette pal = w->palette();
    const QColor c = QColor::fromRgb(QRgb(0xFF000000u | quint32(rgb)));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    if (qobject_cast<QPushButton *>(w))
        setFlatButton(w);
    // A shape paints itself; anything else is filled with its back colour.
    w->setAutoFillBackground(!qobject_cast<ShapeWidget *>(w));
}

void setTextColour(QWidget *w, int rgb)
{
    // A colour set here and then taken off gives the widget back the text colour of its parent.
    static const char *const kSet = "quinxTextColourSet";
    if (rgb == kUnset && !w->property(kSet).toBool())
        return;
    QPalette pal = w->palette();
    const QPalette from = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    const QColor c = QColor::fromRgb(QRgb(0xFF000000u | quint32(rgb)));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(group, role, rgb == kUnset ? from.color(group, role) : c);
    w->setPalette(pal);
    if (w->property(kSet).toBool() != (rgb != kUnset))
        w->setProperty(kSet, rgb != kUnset);
}

namespace {

// Captions of buttons and frames read "&" as the mark of an accelerator; the captions of the game
// hold names as they were typed, so every "&" is doubled to be shown as it stands.
QString literalCaption(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void setSpokenName(QWidget *w, const QString &name)
{
    if (w && w->accessibleName() != name)
        w->setAccessibleName(name);
}

QLabel *makeNoticeLine(QWidget *parent, const QString &name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setAccessibleName(QCoreApplication::translate("Sauvegarde", "Enregistrement des scores"));
    line->setAttribute(Qt::WA_TransparentForMouseEvents); // a click there is the window's own
    return line;
}

void announceNoticeLine(QLabel *line)
{
    if (!line || line->property("announced").toString() == line->text())
        return;
    const QString before = line->property("announced").toString();
    line->setProperty("announced", line->text());
    // The name carries the news itself, so that a reader that speaks name changes says it; the
    // description keeps it for whoever reads the line later.
    setSpokenName(line, line->text().isEmpty() ? QCoreApplication::translate("Sauvegarde", "Enregistrement des scores")
                                               : line->text());
    line->setAccessibleDescription(line->text());
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(line, 0, before, line->text());
        QAccessible::updateAccessibility(&update);
        if (!line->text().isEmpty()) {
            QAccessibleEvent alert(line, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }
}

QIcon gameIcon()
{
    // Decoded once for the run and kept as the application's icon, which every window shares.
    QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull())
        return icon;
    // Pictures at the usual sizes rather than the SVG file: no SVG renderer on the path to the first window.
    // Read as PNG and nothing else: left to guess, Qt loads every image plugin to ask it what the file is.
    for (int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/quinx-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
    return icon;
}
QIcon disguiseIcon() { return QIcon(QStringLiteral(":/pictures/icon_disguise.svg")); }

FormBinder::FormBinder(QWidget *root, FormModel *model) : QObject(root), m_root(root), m_model(model)
{
    installAccessibility();
    connect(model, &FormModel::changed, this, &FormBinder::render);
}

void FormBinder::addAction(QAction *action) { m_cache.insert(action->objectName(), action); }

QObject *FormBinder::find(const QString &name)
{
    auto it = m_cache.constFind(name);
    if (it != m_cache.constEnd() && *it)
        return *it;
    QObject *o = m_root ? m_root->findChild<QObject *>(name) : nullptr;
    if (o)
        m_cache.insert(name, o);
    return o;
}

void FormBinder::render()
{
    if (!m_root)
        return;
    if (m_model->revision() != m_lastRev) {
        m_lastRev = m_model->revision();
        if (m_root->windowTitle() != m_model->caption() && !m_model->caption().isNull())
            m_root->setWindowTitle(m_model->caption());
        const auto names = m_model->names();
        for (const QString &name : names) {
            const Ctl &c = m_model->get(name);
            if (m_applied.value(name) == c.rev)
                continue;
            QObject *o = find(name);
            // Every control of the model is a widget or an action of the window.
            Q_ASSERT_X(o, "FormBinder", qPrintable(QStringLiteral("no widget named %1").arg(name)));
            if (!o)
                continue;
            m_applied.insert(name, c.rev);
            if (auto *act = qobject_cast<QAction *>(o)) {
                if (!c.text.isNull() && !act->isSeparator()) // a separator is a plain line
                    act->setText(c.text);
                act->setEnabled(c.enabled);
                act->setVisible(c.visible);
                if (act->isCheckable())
                    act->setChecked(c.checked);
                continue;
            }
            auto *w = qobject_cast<QWidget *>(o);
            if (!w)
                continue;
            if (auto *lab = qobject_cast<QLabel *>(w)) {
                if (c.picture.isEmpty())
                    lab->setText(c.text);
                else if (lab->property("picture").toString() != c.picture)
                    showPicture(lab, c.picture);
            } else if (auto *btn = qobject_cast<QAbstractButton *>(w)) {
                btn->setText(literalCaption(c.text)); // a name's "&" is shown, never an accelerator
            } else if (auto *grp = qobject_cast<QGroupBox *>(w)) {
                grp->setTitle(literalCaption(c.text));
            } else if (auto *list = qobject_cast<QListWidget *>(w)) {
                QStringList current;
                for (int i = 0; i < list->count(); ++i)
                    current << list->item(i)->text();
                if (current != c.items) {
                    list->clear();
                    list->addItems(c.items);
                }
            }
            setBackColour(w, c.back);
            setTextColour(w, c.fore);
            if (w->toolTip() != c.tooltip && !c.tooltip.isNull())
                w->setToolTip(c.tooltip);
            if (!c.spoken.isNull())
                setSpokenName(w, c.spoken);
            if (c.x != kUnset || c.y != kUnset || c.w != kUnset || c.h != kUnset) {
                QRect g = baseGeometry(w); // in twips' pixels, whatever the scale it is shown at
                if (c.x != kUnset)
                    g.moveLeft(tw(c.x));
                if (c.y != kUnset)
                    g.moveTop(tw(c.y));
                if (c.w != kUnset)
                    g.setWidth(tw(c.w));
                if (c.h != kUnset)
                    g.setHeight(tw(c.h));
                placeScaled(w, g);
            }
            w->setEnabled(c.enabled);
            w->setVisible(c.visible);
        }
    }
    if (m_model->focusSerial() != m_focusApplied) {
        m_focusApplied = m_model->focusSerial();
        if (auto *w = qobject_cast<QWidget *>(find(m_model->focus())))
            w->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quinx
