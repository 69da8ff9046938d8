#pragma once
// Tournaments: the setup window's rules, the rounds and their standings, held in memory only.
// Nothing of a tournament is ever written to the data file.
#include "advisor/Play.h"
#include "engine/Game.h"
#include "platform/FormModel.h"
#include "tournament/ComputerTurns.h"
#include "tournament/OptionsNames.h"
#include "tournament/TournoiNames.h"
#include "tournament/TropheeNames.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

namespace quinx {

// Calls a window hook when one is installed (the rules also run without any window).
template <typename F, typename... A>
void call(const F &f, A &&...args)
{
    if (f)
        f(std::forward<A>(args)...);
}

class Core;
namespace advisor {
class Advisor;
}

// Participant p (1..participantCount) is at index p-1 of every list; manche r at index r-1.
struct TournamentState {
    int participantCount = 0;
    QStringList participantNames; // in turn order; the first chosen name plays first
    int roundCount = 0;
    int currentRound = 0;
    int turnIndex = 0;
    QList<qint32> bestScores;
    QList<qint32> worstScores;
    QList<qint32> totalScores;       // 32 bits: long tournaments cannot overflow
    QList<QList<qint32>> gameScores; // [participant][manche]
    qint32 leadTotal = 0;
    bool standingsPending = false; // a manche has ended and the standings prepared the next game
    int tiedLeaderCount = 0;       // participants tied for first place, 0 when the leader is alone

    // The level of each computer participant, by position; nothing for a person.
    QList<std::optional<advisor::Level>> computerLevels;

    qint32 total(int p) const { return totalScores.value(p - 1); }
    QString name(int p) const { return participantNames.value(p - 1); }
    std::optional<advisor::Level> computerLevel(int p) const { return computerLevels.value(p - 1); }
    bool isComputer(int p) const { return computerLevel(p).has_value(); }
};

// One rank of the standings.
struct StandingRow {
    QString name;
    qint32 best = 0;
    qint32 worst = 0;
    qint64 hundredths = 0; // the average rounded to two decimals, halves away from zero
    QString averageField;  // that average as written in the ranking: "045.50"
};

// The ranking: higher two-decimal average first; equal averages by name in reverse collation
// order (then by best and worst score the same way).
QList<StandingRow> rankParticipants(const TournamentState &st, int completedRounds, QChar separator);

// Window operations the rules need; the windows fill these in. Unset ones are skipped.
struct TournamentViews {
    std::function<void(bool modal)> showOptions; // frmOptions; a modal one returns when it has closed
    std::function<void()> closeOptions;
    std::function<void(bool modal)> showStandings; // frmTournoi; a modal one returns when it has closed
    std::function<void()> closeStandings;
    std::function<void()> showTrophy; // frmTrophée beside the standings moved to the right
    std::function<void()> closeTrophy;
    std::function<void()> centreStandings;
    std::function<void(bool shown)> showMain;
    std::function<void(bool enabled)> enableMain;
    std::function<void()> quitProgram;
    // Brings up the player-selection window in its choose-again layout; when unset, the players'
    // own opening for a new choice (the one the change of player uses) does it.
    std::function<void()> openPlayerSelection;
};

class Tournament : public TournamentPlay {
public:
    static constexpr int kBlue = 0x0000FF;
    static constexpr int kWindowText = 0x000000;
    static constexpr int kStandingsBack = 0xFFE0C0;

    Tournament(Core &app, advisor::Advisor &advisor);
    void initMainModel();

    TournamentState st;
    TournamentViews views;
    // The computer participants' games, played step by step on the main window.
    ComputerTurns computers;

    FormModel options{frmOptions::all()};   // frmOptions
    FormModel standings{frmTournoi::all()}; // frmTournoi
    FormModel trophy{frmTrophee::all()};    // frmTrophée
    QTimer timChampion;

    // ---- rounds
    void TournoiCleanVariables();
    // Menu entry "&TOURNOI" (F3) and the context entry "Arrêter le Tournoi". While a computer
    // plays, the stop waits for the end of its turn.
    void menuTournoi();
    // The question "Veux-tu arrêter ce tournoi en cours ?" and, on Yes, the stop.
    void askToStop();
    void retourJeuNormal();
    QString titreTournoi() const;
    // End of a tournament game, in place of the end of an ordinary game.
    void TournoiEndGame();
    // The game's side of a tournament.
    QString participantName() const override { return st.participantNames.value(st.turnIndex - 1); }
    int participantTurn() const override { return st.turnIndex; }
    bool gameEnded() override;
    bool computerPlays() const override { return computers.playing(); }
    void TournoiAfficheTableau();
    void imaCibleClick();
    // Sheet cells and frames in the tournament colours or back in the ordinary ones.
    void setSheetColours(bool tournament);

    // ---- setup window
    int chosenCount = 0;
    bool nameEntryOpen = false;
    bool customCountEntryOpen = false;
    int optionsTab = 0;
    std::array<bool, 3> tabSelectable{true, false, false};
    quint64 selectNameSerial = 0; // bumped when the whole typed name must be selected

    void optionsLoad();
    void optionsNbre(int k);
    void optionsPlayer(int i);
    void optionsNewPlayer();
    void optionsNbreJx(int i);
    void optionsNbAutre();
    void optionsRefresh();
    void optionsCancel();
    void checkCompte();
    void debutTournoi();
    void refreshOptions();
    static QString normaliseName(const QString &typed);
    // A computer participant of this level (its step 2 choice, beside the roster and typed names).
    void optionsComputer(advisor::Level level);
    // Computer participants chosen so far, by name.
    QHash<QString, advisor::Level> chosenComputers;
    // "Maître", "Habile", "Débutant".
    static QString levelName(advisor::Level level);
    // Names of computer participants: "Ordi Maître", then "Ordi Maître 2"... A typed name that
    // begins with "Ordi" in any case ("Ordi", "Ordinateur", "Ordi-Bob", after spaces too) is
    // refused, as the box says, so that no person can pass for a computer.
    static QString computerName(advisor::Level level, int n);
    static bool isComputerName(const QString &name);
    static const std::array<int, 8> &gameCounts();

    // ---- standings and winner windows
    bool standingsOpen = false;
    void resetStandingsModel();
    void standingsNameClick(int i);
    void standingsHideScores();
    void standingsAverageClick(int i);
    void standingsInfoClick();
    void standingsContinue(); // "On peut continuer"
    void standingsRetour();   // "Retour au jeu normal"
    void standingsNew();      // "Vite, un autre Tournoi !"
    void standingsQuit();     // "Quitter"
    void finalForm();
    void onChampionTick();
    void fermeTrophee();
    void cleanTournoi();
    QStringList getPointsTournoi(int p) const;
    // Participant whose name is exactly this text, 0 when none.
    int participantNamed(const QString &name) const;
    // Called by the standings window when it is discarded.
    void standingsClosed();

private:
    void closeStandingsWindow();

    // The steps of the end of a tournament game.
    // The finished game's sheet and menus.
    void showGameOver();
    // The game's total, one point at least (the player is told).
    qint32 finalScore();
    // The score in participant p's best, worst, total and games, and the lead.
    void recordScore(int p, qint32 score);
    // The sheet to the next participant, told by a box, or to the standings after a manche.
    void passSheetOn(qint32 score);

    // The steps of the setup window.
    // A name joins the participants, after those chosen so far.
    void enterParticipant(const QString &name);
    // "Nouveau Prénom" becomes "Enregistrer" beside an entry for the name.
    void openNameEntry();
    // The typed name in capitals, cut to twelve letters when the player agrees; none when nothing
    // was typed or the cut is refused.
    std::optional<QString> typedName();
    // The typed name is selected for the player to type another.
    void selectTypedNameAgain();
    // The typed name joins the participants and the entry closes.
    void enterTypedName(const QString &name);
    // "Autre..." becomes "Valider" beside an entry for the number of games.
    void openCustomCountEntry();
    // The typed number of games; none, the player told, when it is not a number from 1 to 32767.
    std::optional<int> typedGameCount();

    // The steps of the start of a tournament.
    // The chosen names in turn order, with the computer's levels.
    void takeParticipants(int n);
    void setTournamentMenus();
    // The fanfare and the box that opens the tournament.
    void announceStart(int n);
    // Every table of scores empty, the first manche under way.
    void clearTables(int n);
    // The sheet in the tournament colours, ready for the first throw.
    void showTournamentSheet();

    // The steps of the standings after a manche.
    void showProvisionalTitle(int completedRounds);
    // The hidden sort lists, best first in lisGood and last first in lisClassMoy.
    void fillSortLists(const QList<StandingRow> &rows);
    // How many share the first place, when the first two averages are equal.
    void countTiedLeaders(const QList<StandingRow> &rows);
    // One row per participant in rank order; returns the rounded averages shown.
    QList<long long> showStandingRows(const QList<StandingRow> &rows);
    Core &a;
    advisor::Advisor &m_advisor;
};

} // namespace quinx
