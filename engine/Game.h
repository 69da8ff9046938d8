#pragma once
// The game on the main window: the turn and the dice, the score sheet, the announcements and
// suggestions, and the start and end of a game. The rules decide from the dice and the sheet
// (engine/Dice.h, engine/ScoreSheet.h, engine/Suggestions.h); Game applies their answers, asks the
// player, plays the sounds and tells the game window what to show (engine/GameView).
#include "engine/Category.h"
#include "engine/Dice.h"
#include "engine/GameRecord.h"
#include "engine/ScoreSheet.h"
#include "engine/Suggestions.h"

#include <QObject>
#include <QTimer>

namespace quinx {

struct GameEndChange;

class Core;

// A game that has just ended, for whoever keeps it: its moves (the final score set), its sheet and
// who played it.
struct FinishedGame {
    GameRecord record;
    ScoreSheet sheet;
    bool tournament = false; // a tournament's game
    bool computer = false;   // played by a computer participant of the tournament
    // An ordinary game: the player's count of games and total points in the data file once this
    // game is in it (0 for a tournament's game). The history keeps them with the game's row, so that
    // a row the data file never took can be told at the next start.
    int dataGames = 0;
    qint64 dataTotal = 0;
};

// A tournament in progress: it names the player of each game and takes the end of each game in
// place of the ordinary end (tournament/Tournament implements it).
class TournamentPlay {
public:
    virtual ~TournamentPlay() = default;
    // The participant whose turn it is: name, and turn index (1 to the participant count).
    virtual QString participantName() const = 0;
    virtual int participantTurn() const = 0;
    // The game on the sheet has ended. False when the standings take over: they set the next game
    // up themselves, and the sheet is left as it is.
    virtual bool gameEnded() = 0;
    // A computer participant plays the game on the sheet: the game is its own until it ends.
    virtual bool computerPlays() const = 0;
};

// Who fills a category: the player's click, or the third throw when one category is left (no
// question is asked then, and no "ZERO.WAV" played), or a computer participant's choice (no
// question either: the computer has weighed its 0; the sounds are those of a player's Yes).
enum class EntryMode { ByPlayer, Automatic, ByComputer };

// Whose hand throws the dice or keeps a die: while a computer participant plays, only its own.
enum class Hand { Person, Computer };

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(Core &app);

    // The dice of the turn and the sheet of the game under way, as the game keeps them; only the
    // game's own operations change them.
    const Dice &dice() const { return m_dice; }
    const ScoreSheet &sheet() const { return m_sheet; }
    // Puts the game in this position (as the earlier throws or turns would have left it); shows
    // nothing by itself: `showDice` and `showSheet` write it onto the window.
    void setDice(const Dice &dice)
    {
        m_dice = dice;
        m_turnEntered = false;
    }
    void setSheet(const ScoreSheet &sheet) { m_sheet = sheet; }
    // The one point a game that ended with none is given (the sheet's total becomes 1).
    void giveOnePoint() { m_sheet.giveOnePoint(); }

    // Announcements
    QString announceText;
    bool regretMode = false;
    QTimer timAnnonce;

    // The turn and the dice
    // A person's throw or die is refused while a computer participant plays, a sound is waited for
    // or a box is open, whatever sent it (a click, a key, a screen reader's press): the rule of
    // `availability` (engine/Availability), `personPlays`.
    void lanceDes(Hand hand = Hand::Person);
    void basculeDe(int i, Hand hand = Hand::Person);
    void dessineDe(int i);
    void effaceDes();
    void finTour();
    // Shows the dice area again: the dice, the dice-sum labels and the throw button, with the focus.
    void afficheDes();

    // The score sheet; a person's entry is refused by the same rule as a throw.
    void entreCategorie(Category c, EntryMode mode = EntryMode::ByPlayer);
    void checkBonus();

    // Combinations, announcements, suggestions
    void CheckBigOnes();
    void CheckDiceCombination();
    void writeQuinx();
    void onAnnonceTick();
    void stopAnnonce();

    // Game start and end
    void nouveauJeu();
    void newGameCommand();
    void finPartie();
    void insereScore();
    QString titreJeu() const;
    // Average written as the player sees it: "###0.00" with the locale's separator.
    QString averageText(qint32 total, int games) const;

    // The state told to the game window: the sheet's boxes, buttons, subtotal, bonus and total;
    // the dice's faces, kept frames and sum.
    void showSheet();
    void showDice();
    // The preview of the possible points ("Montrer les points possibles"): what the dice on the
    // table would score in each free category, while the option is on and the turn's category is
    // not entered yet; nothing otherwise (`possiblePoints`, engine/ScoreSheet). The sheet's free
    // boxes show it greyed; `showPossiblePoints` writes them.
    std::optional<int> previewOf(Category c) const;
    void showPossiblePoints();

    // The moves of the game under way, and of the last ordinary game that ended.
    const GameRecord &gameRecord() const { return m_record; }
    const GameRecord &lastGameRecord() const { return m_lastGameRecord; }

    // The tournament that plays on the sheet while one is active.
    void setTournament(TournamentPlay *t) { m_tournament = t; }
    // A computer participant plays the game on the sheet.
    bool computerPlays() const;
    // A person's throw, die or entry may be taken now (`Availability::personPlays`).
    bool personMayPlay() const;

signals:
    // An ordinary game (not a tournament's) has ended; its moves are in the record.
    void ordinaryGameEnded(const GameRecord &record);
    // The end of an ordinary game has been told and recorded: the records panel follows.
    void ordinaryGameOver();
    // The steps a player hears of (engine/Narration): a throw (its number, 1 to 3), a die kept or
    // released, a category entered, the announcement or reproach of a throw.
    void diceThrown(int throwNumber, const Dice &dice);
    void dieToggled(int die, bool kept);
    void categoryEntered(Category c, const ScoreSheet &sheet);
    void announcementMade(const rules::Announcement &an);
    // A tournament's game has ended, before its standings are drawn up: whose, and its score.
    void tournamentGameEnded(const QString &name, int score);
    // Any game has ended, ordinary or a tournament's (the history keeps it).
    void gameFinished(const FinishedGame &game);

private:
    void showScoreBox(Category c);
    // The steps of a throw
    void throwFreeDice();
    void afterFirstThrow();
    void afterSecondThrow();
    void afterThirdThrow();
    void enterLastCategory();

    // The steps of an entry; each returns false when the player said No.
    bool enterUpper(Category c);
    bool enterMaxiMini(Category c, EntryMode mode);
    bool enterCombination(Category c, EntryMode mode);
    bool confirmZero(Category c, EntryMode mode);
    bool confirmBrokenPair(Category c, const PairEntry &e, EntryMode mode);
    void tellBrokenPair(Category c, const PairEntry &e);
    void endTurnOnSheet();
    // After the 13th category; false when the tournament's standings take over.
    bool endOfGame();

    // Applying the rules' answers
    void applyAnnouncement(const rules::Announcement &an);
    void applySuggestion(const rules::Suggestion &s);
    void focusCategory(Category c);
    void focusBidon();
    void showPips(int die, bool shown);

    // Steps of the end of an ordinary game
    void showGameOver();
    void giveOnePointForZero();
    void checkWorstOfRoster(int score);
    void checkBestOfRoster(int score);
    // The player's statistics after this game, into the change; returns the exact average as text.
    QString updateStatistics(int score, GameEndChange &change);
    void addToSeries(int score, const QString &exactAverageText);
    // The tables after this game, into the change (a table the score does not enter stays out).
    void tablesAfter(int score, GameEndChange &change);
    void insertIntoBestTable(int score, GameEndChange &change);
    void insertIntoWorstTable(int score, GameEndChange &change);

    // The record of moves
    void recordThrow(const DiceFlags &keptBefore);
    void recordEntry(Category c);

    Dice m_dice;
    ScoreSheet m_sheet;
    bool m_turnEntered = false; // the category of the dice on the table is entered
    bool finPartieBest = false, finPartieWorst = false, tookBestRankOne = false;
    bool m_annonceLit = false; // blink phase: the announcement shows, the reproach is dim
    GameRecord m_record;
    GameRecord m_lastGameRecord;
    TournamentPlay *m_tournament = nullptr;
    Core &a;
};

} // namespace quinx
