#pragma once
// The tournament's windows: the setup window frmOptions, the standings window frmTournoi and the
// winner window frmTrophée. Each renders its model and forwards its events to the rules.
#include "tournament/Tournament.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLineEdit;
class QTabWidget;

namespace quinx {

class FormBinder;
class GameWindowHost;

// Each window renders the tournament's model of it and sends its events to the tournament; F1 in
// the setup and standings windows calls openHelp.

class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    OptionsWindow(Tournament &tournament, std::function<void()> openHelp, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // Esc presses "Annuler"

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    // Tabs, text boxes and selection, which the binder does not handle.
    void sync();
    Tournament &m_t;
    std::function<void()> m_openHelp;
    FormBinder *m_binder = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_txtNom = nullptr;
    QLineEdit *m_txtNbreJx = nullptr;
    // "Nouveau Prénom" / "Enregistrer" and "Autre..." / "Valider", and their tops in twips: over
    // their entry while it is closed, above it while it is open.
    QPushButton *m_newPlayer = nullptr;
    QPushButton *m_other = nullptr;
    static constexpr int kNewPlayerTop = 3000, kNewPlayerEntryTop = 2640;
    static constexpr int kOtherTop = 2040, kOtherEntryTop = 1680;
    quint64 m_selectApplied = 0;
    bool m_syncing = false;
    QString m_toldInstruction; // the names tab's instruction as last said
};

class StandingsWindow : public QDialog {
    Q_OBJECT
public:
    StandingsWindow(Tournament &tournament, std::function<void()> openHelp, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // Esc presses "On peut continuer"

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Tournament &m_t;
    std::function<void()> m_openHelp;
    FormBinder *m_binder = nullptr;
};

class TrophyWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrophyWindow(Tournament &tournament, QWidget *parent = nullptr);
    void render();
    static QSize clientSize();

public slots:
    void reject() override; // only a click closes it

protected:
    void closeEvent(QCloseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Tournament &m_t;
    FormBinder *m_binder = nullptr;
};

// The rules' window operations carried out with these windows and the game window. Made with the
// game window, it is the tournament's views until it goes; it holds the tournament windows that are
// open, and when it goes they go too.
class DesktopTournamentViews : public QObject, public TournamentViews {
    Q_OBJECT
public:
    DesktopTournamentViews(Tournament &tournament, GameWindowHost &game, std::function<void()> openHelp,
                           QObject *parent = nullptr);
    ~DesktopTournamentViews() override;

    // The windows currently open.
    OptionsWindow *options() const { return m_options; }
    StandingsWindow *standings() const { return m_standings; }
    TrophyWindow *trophy() const { return m_trophy; }

    void showOptions(bool modal) override;
    void closeOptions() override;
    void showStandings(bool modal) override;
    void closeStandings() override;
    void showTrophy() override;
    void closeTrophy() override;
    void centreStandings() override;
    void showMain(bool shown) override;
    void enableMain(bool enabled) override;
    void quitProgram() override;

private:
    Tournament &m_t;
    GameWindowHost &m_game;
    QPointer<QWidget> m_gameWidget; // the game window while it lives
    std::function<void()> m_openHelp;
    QPointer<OptionsWindow> m_options;
    QPointer<StandingsWindow> m_standings;
    QPointer<TrophyWindow> m_trophy;
};

} // namespace quinx
