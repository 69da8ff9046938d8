#include "LayoutScale.h"

#include "platform/WindowScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace quinx {

namespace {

constexpr const char *kScale = "quinxLayoutScale";     // on a root: its LayoutScale
constexpr const char *kBase = "quinxBaseGeometry";     // a control's geometry at 100 %
constexpr const char *kPlaced = "quinxPlacedGeometry"; // the geometry the scale gave it
constexpr const char *kBaseFont = "quinxBaseFont";     // a control's own font at 100 %
constexpr const char *kPlacedFont = "quinxPlacedFont"; // the font the scale gave it
constexpr const char *kOwnFont = "quinxOwnFont";       // on a root: whether it had a font of its own
constexpr const char *kPicture = "picture";            // the resource a label shows

int up(int v, int percent) { return windowScale::scaled(v, percent); }
// The inverse of up: exact for every scale of 100 % or more.
int down(int v, int percent) { return percent == windowScale::kNormal ? v : qRound(v * 100.0 / percent); }

QRect scaledRect(const QRect &r, int percent)
{
    return {up(r.x(), percent), up(r.y(), percent), up(r.width(), percent), up(r.height(), percent)};
}

QRect baseRect(const QRect &r, int percent)
{
    return {down(r.x(), percent), down(r.y(), percent), down(r.width(), percent), down(r.height(), percent)};
}

QFont fontAt(const QFont &f, double factor)
{
    QFont out = f;
    if (f.pointSizeF() > 0)
        out.setPointSizeF(f.pointSizeF() * factor);
    else if (f.pixelSize() > 0)
        out.setPixelSize(qMax(1, qRound(f.pixelSize() * factor)));
    return out;
}

// Whether the scale places a control's children itself: not those a control lays out (a list's
// viewport, a layout's widgets).
bool holdsPlacedControls(const QWidget *w)
{
    if (w->layout())
        return false;
    return !(qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractButton *>(w)
             || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QComboBox *>(w)
             || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
             || qobject_cast<const QTabWidget *>(w) || qobject_cast<const QTabBar *>(w)
             || qobject_cast<const QAbstractSlider *>(w));
}

// The children the scale reaches: widgets of the same window, not Qt's own parts.
QList<QWidget *> reached(const QWidget *w)
{
    QList<QWidget *> out;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (c && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")))
            out << c;
    }
    return out;
}

// A control's own font (one set on it) at the scale; a font changed by code since the scale last
// set it is read as being at the scale shown.
void scaleOwnFont(QWidget *w, int before, int percent)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    const QVariant base = w->property(kBaseFont);
    const QFont start = base.isValid() && w->font() == w->property(kPlacedFont).value<QFont>()
                            ? base.value<QFont>()
                            : fontAt(w->font(), 100.0 / before);
    w->setProperty(kBaseFont, start);
    w->setFont(percent == windowScale::kNormal ? start : fontAt(start, percent / 100.0));
    w->setProperty(kPlacedFont, w->font());
}

} // namespace

LayoutScale::LayoutScale(QWidget *root, Kind kind) : QObject(root), m_root(root), m_kind(kind)
{
    root->setProperty(kScale, QVariant::fromValue(static_cast<QObject *>(this)));
}

LayoutScale *LayoutScale::of(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(kScale);
        if (v.isValid())
            return qobject_cast<LayoutScale *>(v.value<QObject *>());
        if (p->isWindow())
            break;
    }
    return nullptr;
}

void LayoutScale::apply(int percent, const QPoint &offset)
{
    percent = qMax(windowScale::kNormal, percent);
    if (!m_root || (percent == m_percent && offset == m_offset))
        return; // as it is (and, until a first change, exactly as built)
    const int before = m_percent;
    const QPoint offsetBefore = m_offset;
    m_percent = percent;
    m_offset = offset;
    m_touched = true;

    // The root's font, which every control without a font of its own follows.
    if (!m_root->property(kBaseFont).isValid()) {
        m_root->setProperty(kOwnFont, m_root->testAttribute(Qt::WA_SetFont));
        m_root->setProperty(kBaseFont, m_root->font());
    }
    const QFont rootFont = m_root->property(kBaseFont).value<QFont>();
    if (percent == windowScale::kNormal && !m_root->property(kOwnFont).toBool())
        m_root->setFont(QFont()); // inherited again, as built
    else
        m_root->setFont(percent == windowScale::kNormal ? rootFont : fontAt(rootFont, percent / 100.0));

    if (m_kind == Kind::Placed) {
        scalePlaced(m_root, true, before, offsetBefore);
    } else {
        const QList<QWidget *> all = m_root->findChildren<QWidget *>();
        for (QWidget *w : all)
            if (w->window() == m_root)
                scaleOwnFont(w, before, percent);
    }
    emit changed(percent);
}

void LayoutScale::scalePlaced(QWidget *parent, bool direct, int before, const QPoint &offsetBefore)
{
    const QList<QWidget *> children = reached(parent);
    for (QWidget *c : children) {
        const QVariant known = c->property(kBase);
        const QRect now = c->geometry();
        const QRect base = known.isValid() && now == c->property(kPlaced).toRect()
                               ? known.toRect()
                               : baseRect(now.translated(direct ? -offsetBefore : QPoint()), before);
        const QRect placed = scaledRect(base, m_percent).translated(direct ? m_offset : QPoint());
        c->setProperty(kBase, base);
        c->setGeometry(placed);
        c->setProperty(kPlaced, placed);
        scaleOwnFont(c, before, m_percent);
        if (auto *label = qobject_cast<QLabel *>(c); label && !label->property(kPicture).toString().isEmpty())
            showPicture(label, label->property(kPicture).toString());
        if (holdsPlacedControls(c))
            scalePlaced(c, false, before, offsetBefore);
    }
}

QRect baseGeometry(const QWidget *w)
{
    const LayoutScale *s = LayoutScale::of(w);
    if (!s || !s->placesControls() || s->root() == w)
        return w->geometry();
    if (w->property(kBase).isValid() && w->geometry() == w->property(kPlaced).toRect())
        return w->property(kBase).toRect();
    const bool direct = w->parentWidget() == s->root();
    return baseRect(w->geometry().translated(direct ? -s->offset() : QPoint()), s->percent());
}

void placeScaled(QWidget *w, const QRect &base)
{
    const LayoutScale *s = LayoutScale::of(w);
    if (!s || !s->placesControls() || s->root() == w) {
        w->setGeometry(base);
        return;
    }
    const bool direct = w->parentWidget() == s->root();
    const QRect placed = scaledRect(base, s->percent()).translated(direct ? s->offset() : QPoint());
    w->setProperty(kBase, base);
    w->setGeometry(placed);
    w->setProperty(kPlaced, placed);
}

void showPicture(QLabel *label, const QString &resource)
{
    label->setProperty(kPicture, resource);
    const LayoutScale *s = LayoutScale::of(label);
    if (!s || s->percent() == windowScale::kNormal) {
        label->setPixmap(QPixmap(resource).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    // Drawn at its size rather than enlarged: a picture keeps its sharp edges at every scale.
    QImageReader reader(resource);
    const QSize natural = reader.size();
    if (natural.isValid())
        reader.setScaledSize(natural.scaled(label->size(), Qt::KeepAspectRatio));
    label->setPixmap(QPixmap::fromImage(reader.read()));
}

} // namespace quinx
