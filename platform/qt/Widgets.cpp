#include "Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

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
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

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
    // A shape paints itself; anything else is filled with its back colour.
    w->setAutoFillBackground(!qobject_cast<ShapeWidget *>(w));
}

void setTextColour(QWidget *w, int rgb)
{
    if (rgb == kUnset)
        return;
    QPalette pal = w->palette();
    const QColor c = QColor::fromRgb(QRgb(0xFF000000u | quint32(rgb)));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(group, role, c);
    w->setPalette(pal);
}

FormBinder::FormBinder(QWidget *root, FormModel *model) : QObject(root), m_root(root), m_model(model)
{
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
                if (!c.text.isNull())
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
                else if (lab->property("picture").toString() != c.picture) {
                    lab->setProperty("picture", c.picture);
                    lab->setPixmap(QPixmap(c.picture).scaled(lab->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
                }
            } else if (auto *btn = qobject_cast<QAbstractButton *>(w)) {
                btn->setText(c.text);
            } else if (auto *grp = qobject_cast<QGroupBox *>(w)) {
                grp->setTitle(c.text);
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
            if (c.x != kUnset || c.y != kUnset || c.w != kUnset || c.h != kUnset) {
                QRect g = w->geometry();
                if (c.x != kUnset) g.moveLeft(tw(c.x));
                if (c.y != kUnset) g.moveTop(tw(c.y));
                if (c.w != kUnset) g.setWidth(tw(c.w));
                if (c.h != kUnset) g.setHeight(tw(c.h));
                w->setGeometry(g);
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
