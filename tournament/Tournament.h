#pragma once
// Tournaments: the setup window's rules, the rounds and their standings, held in memory only.
// Nothing of a tournament is ever written to the data file.
#include "advisor/Play.h"
#include "engine/Game.h"
#include "platform/FormModel.h"
#include "tournament/ComputerTurns.h"
#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

namespace quinx {

class Core;
namespace advisor {
class Advisor;
}

// One participant of a tournament: a person (from the roster or typed in) or a computer player.
struct Participant {
    QString name;
    std::optional<advisor::Level> computer; // the level of a computer participant; nothing for a person
    bool isComputer() const { return computer.has_value(); }
    bool operator==(const Participant &) const = default;
};

// What the setup window frmOptions has chosen so far, and where it stands.
struct TournamentSetup {
    int count = 0;                     // participants wanted, 0 until chosen
    QStringList roster;                // the roster's players, one per name button cmdPlayer(i)
    std::array<bool, 8> rosterTaken{}; // a roster button used up (chosen, or its name typed)
    QList<Participant> chosen;         // in turn order: the first chosen plays first
    int roundCount = 0;                // the manches, once chosen
    bool nameEntryOpen = false;        // "Nouveau Prénom" became "Enregistrer" beside its entry
    bool nameTyped = false;            // a typed name has joined since the last "Recommencer"
    QString typedName;                 // the name being typed
    bool countEntryOpen = false;       // "Autre..." became "Valider" beside its entry
    QString typedCount;                // the number of games being typed
    int tab = 0;
    std::array<bool, 3> tabSelectable{true, false, false};
    quint64 selectNameSerial = 0; // bumped when the whole typed name must be selected

    bool complete() const { return count >= 2 && chosen.size() == count; }
    bool hasChosen(const QString &name) const;
    QStringList chosenNames() const;
};

// Participant p (1..participantCount()) is at index p-1 of every list; manche r at index r-1.
struct TournamentState {
    QList<Participant> participants; // in turn order
    int roundCount = 0;
    int currentRound = 0;
    int turnIndex = 0;
    QList<qint32> bestScores;
    QList<qint32> worstScores;
    QList<qint32> totalScores;       // 32 bits: long tournaments cannot overflow
    QList<QList<qint32>> gameScores; // [participant][manche]
    qint32 leadTotal = 0;
    bool standingsPending = false; // a manche has ended and the standings prepared the next game

    int participantCount() const { return int(participants.size()); }
    QStringList names() const;
    qint32 total(int p) const { return totalScores.value(p - 1); }
    QString name(int p) const { return participants.value(p - 1).name; }
    std::optional<advisor::Level> computerLevel(int p) const { return participants.value(p - 1).computer; }
    bool isComputer(int p) const { return computerLevel(p).has_value(); }
};

// One rank of the standings.
struct StandingRow {
    int rank = 0;        // its place in the standings, 1 for the first
    int participant = 0; // its position in turn order, 1..8
    QString name;
    std::optional<advisor::Level> computer;
    qint32 best = 0;
    qint32 worst = 0;
    qint32 total = 0;
    QList<qint32> scores;       // one per manche played
    qint64 hundredths = 0;      // the average rounded to two decimals, halves away from zero
    QString averageField;       // that average as written in the ranking: "045.50"
    long long shownAverage = 0; // the whole number shown, halves to even
    bool tiedFirst = false;     // shares the first place (equal two-decimal averages)
};

// A row of the standings in words: "1. ANNE : moyenne 231".
QString spokenStandingRow(const StandingRow &row, int place);

// The ranking: higher two-decimal average first; equal averages by name in reverse collation
// order (then by best and worst score the same way).
QList<StandingRow> rankParticipants(const TournamentState &st, int completedRounds, QChar separator);

// The standings as last drawn up, after a manche or at the end.
struct Standings {
    QList<StandingRow> rows; // in rank order
    int completedRounds = 0;
    bool final = false;
    QStringList scoresListed; // the scores panel's lines: a participant's name and points per manche
    bool scoresShown = false; // the scores panel is open
    // Participants tied for first place, 0 when the leader is alone.
    int tiedLeaderCount() const;
};

// How far the participant on the sheet is from the lead (the little target's answer).
struct LeadGap {
    enum class Kind {
        NoScoreYet, // nobody has scored yet
        Leading,    // the participant is in the lead
        Behind,     // the first of a manche: so many points behind
        ToLead      // so many points in this game take the lead
    };
    Kind kind = Kind::NoScoreYet;
    qint32 points = 0;
    bool operator==(const LeadGap &) const = default;
};

// The winner's name and average on the final standings, blinking.
enum class StandingsBlink {
    Still,  // in the colour of the ranking
    Shown,  // in blue
    Hidden, // in the window's background
};
// Whether the leader's name and average are in blue at this blink: always while shown, never
// while hidden, and when still unless the first two rounded averages tie.
bool championInBlue(const Standings &standings, StandingsBlink blink);

// Where the setup window's keyboard waits.
enum class SetupFocus { NameEntry, NewPlayer, CountEntry };

// What the tournament tells its three windows, in its own terms. Their ui
// (tournament/ui/TournamentModelView) puts it on their controls.
class TournamentView {
public:
    virtual ~TournamentView() = default;
    // The setup window's captions, with the numbers of games offered.
    virtual void showSetupStart(const std::array<int, 8> &gameCounts) = 0;
    // The setup as it stands: the participants' count, the roster's buttons, the chosen names,
    // the two entries.
    virtual void showSetup(const TournamentSetup &setup) = 0;
    virtual void focusSetup(SetupFocus where) = 0;
    // The typed name is selected, for another one to replace it.
    virtual void selectTypedName() = 0;
    // The standings after `standings.completedRounds` manches of `rounds`, the leader at this
    // blink, and who plays next.
    virtual void showStandings(const Standings &standings, int rounds, const QString &nextPlayer,
                               StandingsBlink blink) = 0;
    virtual void showTrophyStart() = 0;
    virtual void showWinner(const QString &name) = 0;
};

// The three windows' models, which the tournament keeps and its view names and writes.
struct TournamentWindowModels {
    FormModel &options;   // frmOptions
    FormModel &standings; // frmTournoi
    FormModel &trophy;    // frmTrophée
};
using TournamentViewMaker = std::function<std::unique_ptr<TournamentView>(const TournamentWindowModels &models)>;

// The window operations the rules ask for. The desktop's windows implement them
// (DesktopTournamentViews); without any, the rules run alone.
class TournamentViews {
public:
    virtual ~TournamentViews() = default;
    virtual void showOptions(bool modal) = 0; // frmOptions; a modal one returns when it has closed
    virtual void closeOptions() = 0;
    virtual void showStandings(bool modal) = 0; // frmTournoi; a modal one returns when it has closed
    virtual void closeStandings() = 0;
    virtual void showTrophy() = 0; // frmTrophée beside the standings moved to the right
    virtual void closeTrophy() = 0;
    virtual void centreStandings() = 0;
    virtual void showMain(bool shown) = 0;
    virtual void enableMain(bool enabled) = 0;
    virtual void quitProgram() = 0;
};

class Tournament : public TournamentPlay {
public:
    // makeView: the windows' view over the models below (tournament/ui/TournamentModelView).
    Tournament(Core &app, advisor::Advisor &advisor, const TournamentViewMaker &makeView);

    // The windows that carry out the rules' window operations: set once they exist, cleared when
    // they go.
    void setViews(TournamentViews *views) { m_views = views; }
    TournamentViews *views() const { return m_views; }

    const TournamentState &state() const { return m_st; }
    // A tournament taken up in this state (the standings of a test's made-up scores).
    void setState(const TournamentState &st) { m_st = st; }
    const TournamentSetup &setup() const { return m_setup; }
    const Standings &standingsState() const { return m_standings; }
    // The computer participants' games, played step by step on the main window.
    ComputerTurns &computers() { return m_computers; }
    const ComputerTurns &computers() const { return m_computers; }

    // The windows' models, written by the view from the state above.
    FormModel &options() { return m_options; }         // frmOptions
    FormModel &standings() { return m_standingsForm; } // frmTournoi
    FormModel &trophy() { return m_trophy; }           // frmTrophée
    bool championBlinking() const { return m_timChampion.isActive(); }
    // The standings as a screen reader says them when their window opens: which standings, each row
    // with its place, name and average, then who plays next or who won.
    QString spokenStandings() const;
    // The tournament holds the game window (its menus, its sheet): from its start to its stop or
    // the clearing of its standings.
    bool holdsGameWindow() const { return m_holdsGameWindow; }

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
    QString participantName() const override { return m_st.name(m_st.turnIndex); }
    int participantTurn() const override { return m_st.turnIndex; }
    bool gameEnded() override;
    bool computerPlays() const override { return m_computers.playing(); }
    void TournoiAfficheTableau();
    // The participant on the sheet and the lead.
    LeadGap leadGap() const;
    void imaCibleClick();
    // Sheet cells and frames in the tournament colours or back in the ordinary ones.
    void setSheetColours(bool tournament);

    // ---- setup window
    void optionsLoad();
    void optionsNbre(int k);
    void optionsPlayer(int i);
    void optionsNewPlayer();
    void optionsNbreJx(int i);
    void optionsNbAutre();
    void optionsRefresh();
    void optionsCancel();
    void debutTournoi();
    void refreshOptions();
    // What the player types in the name entry and in the number of games' entry.
    void typeName(const QString &text);
    void typeGameCount(const QString &text);
    // The tab the player brings forward.
    void showOptionsTab(int tab);
    // Enter away from the buttons: "Nouveau Prénom" (or "Enregistrer") while the names are chosen.
    void optionsEnter();
    static QString normaliseName(const QString &typed);
    // A computer participant of this level (its step 2 choice, beside the roster and typed names).
    void optionsComputer(advisor::Level level);
    // "Maître", "Habile", "Débutant".
    static QString levelName(advisor::Level level);
    // Names of computer participants: "Ordi Maître", then "Ordi Maître 2"... A typed name that
    // begins with "Ordi" in any case ("Ordi", "Ordinateur", "Ordi-Bob", after spaces too) is
    // refused, as the box says, so that no person can pass for a computer.
    static QString computerName(advisor::Level level, int n);
    static bool isComputerName(const QString &name);
    static const std::array<int, 8> &gameCounts();

    // ---- standings and winner windows
    void resetStandingsModel();
    void standingsNameClick(int i);
    void standingsHideScores();
    void standingsAverageClick(int i);
    void standingsInfoClick();
    void standingsContinue(); // "On peut continuer"
    void standingsEscape();   // Esc: "On peut continuer" after a manche, nothing at the end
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

    // The setup's state told to its window: the one place that does.
    void showOptions();
    // The steps of the setup window.
    // A participant joins, after those chosen so far.
    void enterParticipant(const Participant &who);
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
    // When every participant is chosen, the number of games comes next.
    void checkCompte();

    // The steps of the start of a tournament.
    void setTournamentMenus();
    // The fanfare and the box that opens the tournament.
    void announceStart(int n);
    // Every table of scores empty, the first manche under way.
    void clearTables(int n);
    // The sheet in the tournament colours, ready for the first throw.
    void showTournamentSheet();

    // The standings and the blink told to their window: the one place that does.
    void showStandingsForm();

    Core &a;
    advisor::Advisor &m_advisor;
    TournamentViews *m_views = nullptr;
    TournamentState m_st;
    TournamentSetup m_setup;
    Standings m_standings;
    StandingsBlink m_blink = StandingsBlink::Still;
    bool m_holdsGameWindow = false;
    bool m_standingsOpen = false;
    ComputerTurns m_computers;
    FormModel m_options;
    FormModel m_standingsForm;
    FormModel m_trophy;
    std::unique_ptr<TournamentView> m_view; // made over the three models
    QTimer m_timChampion;
};

} // namespace quinx
