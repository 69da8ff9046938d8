#pragma once
// The player-selection window frmNom, the new-player window frmInscription, and the desktop side
// of the players' logic that creates, shows, hides and closes them and the game window.
#include "players/Players.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace quinx {

class FormBinder;
class GameWindowPlace;

// frmNom: eight name buttons with their best scores, and the roster commands.
class NomWindow : public QWidget {
    Q_OBJECT
public:
    // openHelp: F1 opens the help document.
    NomWindow(Players &players, std::function<void()> openHelp);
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
    // The bottom buttons where the logic's layout puts them (Players::nomLayout).
    void placeByLayout();
    Players &m_players;
    std::function<void()> m_openHelp;
    FormBinder *m_binder = nullptr;
    QLabel *m_savingLine = nullptr;
    bool m_canClose = false;
    bool m_centred = false;
};

// frmInscription: the new player's first name.
class InscriptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit InscriptionWindow(Players &players);
    void render();
    static QSize clientSize();
    void allowClose() { m_canClose = true; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void syncText();
    Players &m_players;
    FormBinder *m_binder = nullptr;
    QLineEdit *m_txt = nullptr;
    QLabel *m_refusal = nullptr; // why a character did not go into the name
    bool m_canClose = false;
    bool m_centred = false;
};

// Carries out the logic's window requests with real widgets. The game window comes from its place,
// which makes it when a player is first chosen.
class DesktopPlayerWindows : public PlayerWindows {
public:
    // Listens to the requests of these Players from now until its end.
    DesktopPlayerWindows(Players &players, GameWindowPlace &game, std::function<void()> openHelp);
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
    Players &m_players;
    GameWindowPlace &m_game;
    std::function<void()> m_openHelp;
    QPointer<NomWindow> m_nom;
    QPointer<InscriptionWindow> m_insc;
    QList<QMetaObject::Connection> m_links; // to the logic's requests
};

} // namespace quinx
