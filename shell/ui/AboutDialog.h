#pragma once
// frmApropos and its hidden game frmPat: render AboutWindow and PatGame, forward their clicks.
#include "shell/About.h"

#include <QDialog>
#include <QPointer>

class QTimer;

namespace quinx {

class App;
class FormBinder;

class PatDialog : public QDialog {
    Q_OBJECT
public:
    PatDialog(PatGame &game, QWidget *about);
    PatGame &game() { return m_game; }
    QTimer *timer() const { return m_timer; }
    // Applies the model and the dice places now.
    void render();

public slots:
    void reject() override {} // Esc does nothing: only a click closes it

signals:
    // The player clicked the background or a label: the window is hidden, not discarded.
    void hiddenByClick();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void tick();
    void hideAgain();
    PatGame &m_game;
    QWidget *m_about;
    FormBinder *m_binder = nullptr;
    QTimer *m_timer = nullptr;
    QPixmap m_background;
    bool m_pressOnBackground = false;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(App &app, QWidget *parent = nullptr);
    ~AboutDialog() override;
    AboutWindow &logic() { return m_logic; }
    // The hidden game's window while it exists.
    PatDialog *pat() const { return m_pat; }
    // Client size in pixels: the outer size less the frame, grown to hold the contact box.
    static QSize clientSize();
    void render();

    // Click of the picture: shows frmPat modally (or without waiting, for tests).
    void openPat(bool modal = true);
    // frmPat was hidden: the second half of the picture's click, for a frmPat shown without waiting.
    void patHidden();

public slots:
    void reject() override; // Esc presses "D'accord !"

private:
    void build();
    App &a;
    AboutWindow m_logic;
    FormBinder *m_binder = nullptr;
    QPointer<PatDialog> m_pat;
    bool m_patModal = false;
};

} // namespace quinx
