#pragma once
// Building blocks shared by every window: twips, fonts, clickable labels, shapes and the binding
// of a window's widgets to its FormModel.
#include "platform/FormModel.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class QAction;

namespace quinx {

// 15 twips make one pixel at 96 dpi.
inline int tw(int twips) { return qRound(twips / 15.0); }
inline QRect twRect(int x, int y, int w, int h) { return QRect(tw(x), tw(y), tw(w), tw(h)); }

// "MS Sans Serif" maps to the system's sans-serif face.
QFont uiFont(double points, bool bold = true, bool underline = false);

// A label that reports clicks, double clicks and right-button presses. A double click gives one
// Click (its first press and release) and one DblClick, never a second Click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    // Puts the game's accessible interfaces in place first, so that a screen reader never gets
    // Qt's plain label for it, whichever window comes up first.
    explicit ClickLabel(QWidget *parent = nullptr);

    // What a screen reader is told the label is. Auto: a picture that answers clicks is a button,
    // any other label text or a picture. A die is a check box, checked while it is kept.
    enum class Kind { Auto, Button, CheckBox };
    void setAccessibleKind(Kind kind) { m_kind = kind; }
    Kind accessibleKind() const { return m_kind; }
    void setAccessibleChecked(bool on);
    bool accessibleChecked() const { return m_checked; }
    bool answersClicks() const;
    // The press of an assistive technology: the same Click as the mouse's.
    void activate() { emit clicked(); }
    // A label that answers clicks and stands for a command is reached from the keyboard too: Tab
    // gives it the focus (drawn as a dotted frame), Space and Enter click it.
    void setKeyboardReachable();

signals:
    void clicked();
    void doubleClicked();
    void rightPressed(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_pressed = false;
    Kind m_kind = Kind::Auto;
    bool m_checked = false;
};

// A filled shape: a rounded square (centred in its box, on the smaller side) or a circle.
// Transparent for the mouse: clicks reach what lies beneath.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum Kind { RoundedSquare, Circle };
    ShapeWidget(Kind kind, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind m_kind;
};

// Renders a window's model onto its widgets (found by objectName), once per round of changes.
class FormBinder : public QObject {
    Q_OBJECT
public:
    FormBinder(QWidget *root, FormModel *model);
    // Registers a menu action (actions are not children found by findChild on the window).
    void addAction(QAction *action);
    // Applies every change made since the last call.
    void render();

private:
    QObject *find(const QString &name);
    QPointer<QWidget> m_root;
    FormModel *m_model;
    QHash<QString, QPointer<QObject>> m_cache;
    QHash<QString, quint64> m_applied;
    quint64 m_focusApplied = 0;
    quint64 m_lastRev = 0;
};

// Sets a widget's back or text colour in its palette (0xRRGGBB, kUnset leaves it as it is; a text
// colour set and then unset goes back to its parent's).
void setBackColour(QWidget *w, int rgb);
void setTextColour(QWidget *w, int rgb);

// The look of a button whose colour is given: painted flat in that colour (never a gradient of
// the style), raised while usable, plainly filled once disabled with its caption still readable,
// and with a clear focus mark. The palette's active colours are used whatever the window's
// state, so a window under a modal box keeps its look. usedWhenDisabled: a disabled button is
// one already used (a filled category) and is drawn a shade darker.
void setFlatButton(QWidget *button, bool usedWhenDisabled = false);

// The name a screen reader reads for a control; set only when it changes, so that a reader is
// told of real changes only.
void setSpokenName(QWidget *w, const QString &name);

// A line that tells the player something without stopping the game (the saving line): plain
// text, on two lines at most, in the window's own font.
QLabel *makeNoticeLine(QWidget *parent, const QString &name);
// Call after each render: when the line's text changed, a screen reader is told the new text
// (its accessible name and description follow it, and the change is sent as a text update).
void announceNoticeLine(QLabel *line);

// The game's icon, which every window shows, and the disguise of the boss key.
QIcon gameIcon();
QIcon disguiseIcon();

} // namespace quinx
