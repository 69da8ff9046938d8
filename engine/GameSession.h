#pragma once
// The one process-wide state of the game, read and written by every window.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace quinx {

// What a click on a name of the selection window does, and what "Effacer un joueur" does next.
enum class SelectionMode {
    Choose,          // the name clicked is the player who plays
    Remove,          // the name clicked is asked for removal
    Removed,         // a removal was confirmed; the current player's name stays disabled
    RemovedInWindow, // a removal from the selection window freed a slot: the button gives the
                     // choosing layout back, with "Nouveau Joueur"
};

struct GameSession {
    // Roster and current player
    int playerCount = 0;
    QString currentPlayerName;
    int currentPlayerRecord = 0; // data-file record 1..8; in a tournament the participant's turn index
    QString selectedName;
    int selectedSlot = 0;
    qint32 gameNumber = 0;
    int quinxRunningCount = 0;
    QString startAverageText;
    bool firstGameAfterSelection = false;

    // Folders and locale
    QString dataFolder;    // application-data folder + "Quinx/", empty when unknown
    QString programFolder; // folder of the program's files, with a trailing '/'
    QChar decimalSeparator = QChar('.');

    // The switches: sound effects and "Toujours suggérer" (kept in the data file, read at the start)
    bool soundOn = true;
    bool suggestionsOn = true;
    // "Montrer les points possibles": each free box of the sheet shows, greyed, what the dice on
    // the table would score there (kept in the settings, outside the data file; off at first).
    bool pointsPreviewOn = false;

    // Selection window
    SelectionMode selectionMode = SelectionMode::Choose;
    bool selectionFromGame = false;
    bool returnToSelection = false;
    bool removalInWindow = false;

    // Game flow
    bool gameInProgress = false;
    // A new player's first game, played to its end: the commands that would leave it stay closed.
    bool newPlayersFirstGame = false;
    bool gameAreaShown = false;
    // "Nouveau jeu" is offered: at the start, at the end of an ordinary game and when the records
    // panel opens between two games; a game set up on the sheet takes the offer away.
    bool newGameOffered = true;
    bool skipWorstCheck = false;
    bool enteredBestTable = false;
    bool enteredWorstTable = false;

    // The series: ordinary games finished since the current player was chosen
    int seriesCount = 0;
    QList<int> seriesScores;    // index 0 is game 1
    QStringList seriesAverages; // exact average after each game, as text
    qint32 seriesTotal = 0;
    double seriesAverage = 0;
    int seriesQuinxCount = 0;

    bool recordsPanelShown = false;
    bool tournamentActive = false;

    void clearSeries()
    {
        seriesScores.clear();
        seriesAverages.clear();
        seriesCount = 0;
        seriesTotal = 0;
        seriesAverage = 0;
        seriesQuinxCount = 0;
    }
};

} // namespace quinx
