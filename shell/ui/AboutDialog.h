#pragma once
// frmApropos and its hidden game frmPat: render what AboutWindow and PatGame tell their views,
// forward their clicks.
#include "platform/FormModel.h"
#include "shell/About.h"
#include "shell/ui/AproposNames.h"
#include "shell/ui/PatNames.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <array>

class QTimer;

namespace quinx {

class App;
class FormBinder;

// The hidden game's controls as its view.
class PatModelView : public PatView {
public:
    FormModel model{frmPat::all()}; // frmPat: etiPat, etiPat2, picDés(0..5)
    void showStart(const QString &player) override;
    void showDieCaught(int die) override;
    void showTriumph(const QString &player) override;
};

// The about window's controls as its view.
class AboutModelView : public AboutView {
public:
    FormModel model{frmApropos::all()}; // frmApropos
    PatModelView pat;
    void showStart() override;
    void showContactBox(bool shown) override;
    PatView &patView() override { return pat; }
};

// The hidden game's field, in twips: six dice drift across it from their start places by a step
// at every tick, out of sight for good in the end.
struct PatField {
    static constexpr int Width = 4050;
    static constexpr int Height = 3480;
    static constexpr int DieSize = 480;
    static constexpr int TickMs = 80;                  // timDés
    static const std::array<QPoint, 6> &startPlaces(); // left, top
    static const std::array<QPoint, 6> &steps();       // added at every tick

    std::array<QPoint, 6> places = startPlaces(); // current left, top of each die
    void tick();
};

class PatDialog : public QDialog {
    Q_OBJECT
public:
    PatDialog(PatGame &game, FormModel &model, QWidget *about);
    PatGame &game() { return m_game; }
    PatField &field() { return m_field; }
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
    PatField m_field;
    FormModel &m_model;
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
    // Outer size in twips.
    static constexpr int Width = 4365;
    static constexpr int Height = 5835;
    // Client size in pixels: the outer size less the frame, grown to hold the contact box.
    static QSize clientSize();
    // Top-left corner (twips, screen) of the hidden game's window for the about window's outer
    // rectangle (twips, screen).
    static QPoint patPlace(const QRect &aboutOuter);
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
    AboutModelView m_view; // made before the logic, which tells it
    AboutWindow m_logic;
    FormBinder *m_binder = nullptr;
    QPointer<PatDialog> m_pat;
    bool m_patModal = false;
};

} // namespace quinx
