#pragma once
// Draws a window's controls larger: every control keeps its geometry and font as built (its size at
// 100 %) and is shown at that size times the scale, pictures drawn again at their new size.
//
// A Placed root holds controls placed by hand (the game window's client area): each descendant's
// place, size and font follow the scale, and the root's direct children move by an offset as well
// (the layout centred in a larger window). A Laid root is a window whose layouts place its controls
// (the advice panel): only the fonts follow; the window's size is its owner's business.
//
// Nothing is touched, read or kept until a scale other than 100 % is applied for the first time: at
// 100 % the window is exactly as built. The base of a control is taken when the scale first reaches
// it; a control that code moves afterwards is read as being at the scale shown (its new base is its
// geometry divided by the scale), and the binder places the model's twips with placeScaled.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace quinx {

class LayoutScale : public QObject {
    Q_OBJECT
public:
    enum class Kind { Placed, Laid };
    explicit LayoutScale(QWidget *root, Kind kind = Kind::Placed);

    // Shows the layout at `percent` (100: as built), the root's direct children moved by `offset`.
    void apply(int percent, const QPoint &offset = {});
    int percent() const { return m_percent; }
    QPoint offset() const { return m_offset; }
    QWidget *root() const { return m_root; }
    // Whether it places the controls (a Placed root once a scale was applied).
    bool placesControls() const { return m_kind == Kind::Placed && m_touched; }

    // The scale that governs a widget: the one of its nearest scaled ancestor in its window; null
    // when there is none.
    static LayoutScale *of(const QWidget *w);

signals:
    void changed(int percent);

private:
    void scalePlaced(QWidget *w, bool direct, int before, const QPoint &offsetBefore);
    QPointer<QWidget> m_root;
    Kind m_kind;
    int m_percent = 100;
    QPoint m_offset;
    bool m_touched = false;
};

// A control's geometry at 100 % (its geometry itself when no scale governs it).
QRect baseGeometry(const QWidget *w);
// Places a control at its 100 % geometry, shown at the scale of its window.
void placeScaled(QWidget *w, const QRect &base);
// Shows a picture (a resource) in a label, fitted to the label's size and drawn at that size; the
// scale draws it again when the label grows.
void showPicture(QLabel *label, const QString &resource);

} // namespace quinx
