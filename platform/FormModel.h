#pragma once
// The visible state of one window, held as plain data so that the game's rules can run and be
// tested without any widget. A window renders its model (platform/qt/Binder) and forwards its
// events to the logic, which changes the model exactly as it would change the controls.
#include "platform/NameList.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quinx {

inline constexpr int kUnset = -1;

struct Ctl {
    QString text; // caption of a label, button, frame or menu entry
    bool visible = true;
    bool enabled = true;
    bool checked = false; // check mark of a menu entry
    int fore = kUnset;    // text colour 0xRRGGBB, kUnset = the window's default
    int back = kUnset;    // back colour 0xRRGGBB, kUnset = transparent / default
    QString tooltip;
    QString spoken;    // what a screen reader calls the control when its caption alone says too little
                       // (a cell with its row and its column); null: the control's own name
    QString picture;   // resource name of an image control
    QStringList items; // lines of a list box
    int x = kUnset, y = kUnset, w = kUnset, h = kUnset; // place and size in twips when moved by the logic
    quint64 rev = 0;                                    // bumped at every change, lets the view skip untouched controls
};

class FormModel : public QObject {
    Q_OBJECT
public:
    // names: every control of the window (its names header's all()). A name outside them is a
    // programming error, which a debug build stops at; an empty list accepts any name.
    explicit FormModel(const QStringList &names = {}, QObject *parent = nullptr);

    // Every control of the window, named by the part that knows them after the model was made
    // (the game window's view); before any control is written.
    void setNames(const QStringList &names);
    // Names of controls that a subsystem above lays on this window (the records panel on the game
    // window names its own); nothing changes for a model that accepts any name.
    void addNames(const QStringList &names);
    // Whether the window has a control of this name.
    bool knows(const QString &name) const { return m_known.isEmpty() || m_known.contains(name); }

    // Access for change: the control is created on first use and marked changed.
    Ctl &operator()(const QString &name);
    // Read-only access; an unknown control reads as a default one.
    const Ctl &get(const QString &name) const;
    bool has(const QString &name) const { return m_ctls.contains(name); }
    QList<QString> names() const { return m_ctls.keys(); }

    // Shortcuts used all over the logic.
    QString text(const QString &name) const { return get(name).text; }
    bool isVisible(const QString &name) const { return get(name).visible; }
    bool isEnabled(const QString &name) const { return get(name).enabled; }
    // A value the control already has is not written again: the view has nothing to redraw.
    void setText(const QString &name, const QString &t) { set(name, &Ctl::text, t); }
    void setVisible(const QString &name, bool v) { set(name, &Ctl::visible, v); }
    void setEnabled(const QString &name, bool e) { set(name, &Ctl::enabled, e); }
    void setBack(const QString &name, int rgb) { set(name, &Ctl::back, rgb); }
    void setFore(const QString &name, int rgb) { set(name, &Ctl::fore, rgb); }

    // Window caption.
    QString caption() const { return m_caption; }
    void setCaption(const QString &c);

    // Keyboard focus: the logic asks for it; the view applies each request once.
    void setFocus(const QString &name);
    QString focus() const { return m_focus; }
    quint64 focusSerial() const { return m_focusSerial; }

    quint64 revision() const { return m_rev; }

signals:
    // Emitted once per round of changes, from the event loop.
    void changed();

private:
    template <typename T>
    void set(const QString &name, T Ctl::*field, const T &value)
    {
        if (!has(name) || get(name).*field != value)
            (*this)(name).*field = value;
    }
    void touch();
    void check(const QString &name) const;
    QSet<QString> m_known;
    QHash<QString, Ctl> m_ctls;
    QString m_caption;
    QString m_focus;
    quint64 m_focusSerial = 0;
    quint64 m_rev = 0;
    bool m_pending = false;
};

} // namespace quinx
