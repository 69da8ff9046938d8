#pragma once
// The player-selection window frmNom, the new-player window frmInscription, and the desktop side
// of the players' logic that creates, shows, hides and closes them and the game window.
#include "players/Players.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace quinx {

class App;
class FormBinder;

// frmNom: eight name buttons with their best scores, and the roster commands.
class NomWindow : public QWidget {
    Q_OBJECT
public:
    explicit NomWindow(App &app);
    void render();
    // Client size in pixels; the outer size is 8145 x 5850 twips.
    static QSize clientSize();
    // Lets the logic close the window (it has no close box and refuses any other closing).
    void allowClose() { m_canClose = true; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // Names a screen reader reads: each slot's player and best score, or a free place.
    void updateSpokenNames();
    App &a;
    FormBinder *m_binder = nullptr;
    bool m_canClose = false;
    bool m_centred = false;
};

// frmInscription: the new player's first name.
class InscriptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit InscriptionWindow(App &app);
    void render();
    static QSize clientSize();
    void allowClose() { m_canClose = true; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void syncText();
    App &a;
    FormBinder *m_binder = nullptr;
    QLineEdit *m_txt = nullptr;
    bool m_canClose = false;
    bool m_centred = false;
};

// Carries out the logic's window requests with real widgets.
class DesktopPlayerWindows : public PlayerWindows {
public:
    explicit DesktopPlayerWindows(App &app) : a(app) {}
    ~DesktopPlayerWindows() override;

    void showNom() override;
    void hideNom() override;
    void closeNom() override;
    void enableNom(bool on) override;
    void openInscription() override;
    void closeInscription() override;
    void showMain() override;
    void hideMain() override;
    void enableMain(bool on) override;
    void quit() override;

    NomWindow *nom() const { return m_nom; }
    InscriptionWindow *inscription() const { return m_insc; }

private:
    App &a;
    QPointer<NomWindow> m_nom;
    QPointer<InscriptionWindow> m_insc;
};

} // namespace quinx
