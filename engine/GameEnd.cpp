// Setting a game up and ending it: the record messages, the statistics, the tables and the series.
#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <array>

namespace quinx {

namespace {

using Row = TableRow;

// A table of scores by rank, 1 to 10 (index 0 unused); ranks past the table's count are empty.
using Table = std::array<Row, 11>;

Table toRanks(const QList<TableRow> &rows)
{
    Table t;
    for (int r = 1; r <= rows.size() && r <= 10; ++r)
        t[r] = rows[r - 1];
    return t;
}

// The first `count` ranks, as the file keeps them.
QList<TableRow> firstRows(const Table &t, int count)
{
    QList<TableRow> rows;
    for (int r = 1; r <= count; ++r)
        rows.append(t[r]);
    return rows;
}

// The row at rank k, the ranks from k to last moving down one (the last one drops out).
void insertAt(Table &t, int k, int last, const Row &row)
{
    for (int i = last; i > k; --i)
        t[i] = t[i - 1];
    t[k] = row;
}

} // namespace

QString Game::titreJeu() const
{
    return QCoreApplication::translate("FinDePartie", "   JEU DE QUINX        Joueur Actuel  :    ")
           + upperName(a.s.currentPlayerName) + QCoreApplication::translate("FinDePartie", "         Jeu n° ")
           + QString::number(a.s.gameNumber);
}

QString Game::averageText(qint32 total, int games) const { return formatAverage(total, games, a.s.decimalSeparator); }

void Game::nouveauJeu()
{
    GameSession &s = a.s;
    m_sheet = ScoreSheet{};
    m_dice.throwNumber = 1;
    s.enteredBestTable = false;
    s.enteredWorstTable = false;

    if (s.tournamentActive) {
        s.currentPlayerName = m_tournament ? m_tournament->participantName() : QString();
        s.currentPlayerRecord = m_tournament ? m_tournament->participantTurn() : 0;
    } else {
        if (s.currentPlayerName.isEmpty())
            s.currentPlayerName = s.selectedName;
        if (a.data.getTotalJeux(s.playerCount) == 0)
            s.skipWorstCheck = true;
        s.gameNumber = a.data.player(s.currentPlayerRecord).gamesPlayed + 1;
        a.gameView().showTitle(titreJeu());
    }
    m_record = GameRecord{};
    m_record.playerName = s.currentPlayerName;

    a.recordsPanel().hide();
    showSheet();
    a.gameView().showSheetOpen(false);
    s.gameAreaShown = true;
    a.gameView().showScoreFinal(false);
    a.gameView().showDiceArea(true);
    a.gameView().showThrowButton(true);
    a.gameView().showSheetOwner(s.currentPlayerName);
    if (a.services.random)
        a.services.random->seedFromClock();
}

void Game::newGameCommand()
{
    nouveauJeu();
    effaceDes();
    a.s.recordsPanelShown = false;
    a.gameView().showThrowAllowed(true);
    a.offerNewGame(false);
    a.recordsPanel().hideEndOfGameOffers();
    a.recordsPanel().hideSeries();
    a.s.gameAreaShown = true;
    // A new game is set up: its first throw waits.
    a.gameView().focusThrow();
}

void Game::finPartie()
{
    GameSession &s = a.s;
    finPartieBest = finPartieWorst = tookBestRankOne = false;

    // 1. The menus come back.
    showGameOver();
    // 2. Nobody leaves with nothing.
    giveOnePointForZero();
    const int score = m_sheet.scoreTotal();

    // Steps 3 to 8 decide from the file as it was before the game; what they change is recorded
    // at once, with the series: the file takes it all or none of it.
    GameEndChange change;
    // 3. Worst of the roster.
    checkWorstOfRoster(score);
    // 4. The tables.
    tablesAfter(score, change);
    // 5. Best of the roster.
    checkBestOfRoster(score);
    // 6-8. The player's statistics, personal best and worst.
    const QString exactAverageText = updateStatistics(score, change);
    // The history first, the data file after: the data file is the truth, and a row it never took
    // (a crash between the two) is told by its count and taken out at the next start.
    FinishedGame done{m_record, m_sheet, false, false};
    done.record.finalScore = score;
    if (change.slot >= 1 && change.slot <= DataFile::MaxPlayers) {
        done.dataGames = change.stats.gamesPlayed;
        done.dataTotal = change.stats.totalPoints;
    }
    a.passStorePoint(StorePoint::GameEndStart);
    emit gameFinished(done);
    a.passStorePoint(StorePoint::GameEndHistoryWritten);
    a.data.recordGameEnd(change);
    a.passStorePoint(StorePoint::GameEndDataCommitted);
    // 9. The series.
    addToSeries(score, exactAverageText);

    // 10.
    finPartieBest = finPartieWorst = tookBestRankOne = false;
    s.firstGameAfterSelection = false;

    // The moves of the game, for whoever looks at it later.
    m_record.finalScore = score;
    m_lastGameRecord = m_record;
    emit ordinaryGameEnded(m_lastGameRecord);
}

void Game::showGameOver()
{
    GameSession &s = a.s;
    s.gameInProgress = false;
    s.gameAreaShown = false;
    s.newPlayersFirstGame = false;
    s.newGameOffered = true;
    emit a.events.availabilityChanged();
    a.gameView().showScoreFinal(true);
    a.gameView().showSheetOpen(false);
}

void Game::giveOnePointForZero()
{
    if (m_sheet.scoreTotal() != 0)
        return;
    a.msg.say(QCoreApplication::translate("FinDePartie", "         SCORE DE ") + upperName(a.s.currentPlayerName)
                  + QStringLiteral(" = 0 "),
              QCoreApplication::translate("FinDePartie", "      Comment as-tu fait pour ne marquer aucun point ?")
                  + CRLF
                  + QCoreApplication::translate("FinDePartie",
                                                "Allez je t'en donne quand même un pour ne pas te ridiculiser..."));
    m_sheet.giveOnePoint();
    showSheet();
}

void Game::checkWorstOfRoster(int score)
{
    GameSession &s = a.s;
    if (s.skipWorstCheck) {
        s.skipWorstCheck = false;
        return;
    }
    const int w = a.data.getPireScore(s.playerCount);
    if (score <= w) {
        a.joueSon(SoundId::Rire, false);
        a.msg.say(QCoreApplication::translate("FinDePartie", "AÏE  AÏE  AÏE ") + upperName(s.currentPlayerName)
                      + QCoreApplication::translate("FinDePartie", "  !"),
                  score < w ? QCoreApplication::translate("FinDePartie", "Tu as réalisé le plus mauvais score...")
                            : QCoreApplication::translate("FinDePartie", "Tu as égalisé le plus mauvais score..."));
        finPartieWorst = true;
    }
}

void Game::checkBestOfRoster(int score)
{
    if (tookBestRankOne)
        return;
    const int b = a.data.getMeilleurScore(a.s.playerCount);
    if (b < score) {
        a.joueSon(SoundId::BigClap, false);
        a.msg.say(QCoreApplication::translate("FinDePartie", "Bien joué ") + a.s.currentPlayerName
                      + QCoreApplication::translate("FinDePartie", " !"),
                  QCoreApplication::translate("FinDePartie", "Tu as réalisé le meilleur score avec ")
                      + QString::number(score) + QCoreApplication::translate("FinDePartie", " points."));
        finPartieBest = true;
    }
}

// The game into the player's record: one more game and its points, then the personal best and
// worst with their messages. Returns the exact average after this game, as text.
QString Game::updateStatistics(int score, GameEndChange &change)
{
    GameSession &s = a.s;
    const QString name = s.currentPlayerName;

    // 6. The player's statistics.
    change.slot = s.currentPlayerRecord;
    PlayerStats &r = change.stats;
    r = a.data.player(change.slot);
    r.gamesPlayed = DataFile::saturate16(qint64(r.gamesPlayed) + 1);
    r.totalPoints = DataFile::saturate32(qint64(r.totalPoints) + score);
    const QString exactAverageText = averageText(r.totalPoints, r.gamesPlayed);
    a.recordsPanel().showExactAverage(exactAverageText);

    // 7. Personal best.
    const int oldBest = r.bestScore;
    if (oldBest == 0)
        r.bestScore = qint16(score);
    if (oldBest < score) {
        if (!finPartieBest && !s.firstGameAfterSelection) {
            a.joueSon(SoundId::PtiClap, false);
            a.msg.say(QCoreApplication::translate("FinDePartie", "  Bien joué ") + name
                          + QCoreApplication::translate("FinDePartie", "  !"),
                      QCoreApplication::translate("FinDePartie", "C'est ton meilleur score."));
        }
        r.bestScore = qint16(score);
    }

    // 8. Personal worst.
    const int oldWorst = r.worstScore;
    if (oldWorst == 0)
        r.worstScore = qint16(score);
    if (score < oldWorst) {
        if (!finPartieWorst) {
            a.joueSon(SoundId::Rire, false);
            a.msg.say(QCoreApplication::translate("FinDePartie", "    P A S    T E R R I B L E    !"),
                      QCoreApplication::translate("FinDePartie", "Désolé ") + name
                          + QCoreApplication::translate("FinDePartie", ", mais c'est ton plus mauvais score !"));
        }
        r.worstScore = qint16(score);
    }
    return exactAverageText;
}

void Game::addToSeries(int score, const QString &exactAverageText)
{
    GameSession &s = a.s;
    ++s.seriesCount;
    s.seriesTotal += score;
    s.seriesScores.append(score);
    s.seriesAverages.append(exactAverageText);
    s.seriesAverage = double(roundHalfEven(double(s.seriesTotal) / s.seriesCount));
}

void Game::insereScore()
{
    GameEndChange change;
    tablesAfter(m_sheet.scoreTotal(), change);
    a.data.recordGameEnd(change);
}

void Game::tablesAfter(int score, GameEndChange &change)
{
    insertIntoBestTable(score, change);
    insertIntoWorstTable(score, change);
}

// Best table: highest first.
void Game::insertIntoBestTable(int score, GameEndChange &change)
{
    GameSession &s = a.s;
    DataFile &d = a.data;
    const QString name = s.currentPlayerName;
    int bestCount = d.tableRowCount(ScoreTable::Best);
    Table best = toRanks(d.table(ScoreTable::Best));
    if (score < best[10].score)
        return;
    s.enteredBestTable = true;
    if (bestCount < 10)
        ++bestCount;
    if (score >= best[1].score) {
        const int players = d.playerCountInFile();
        if (players > 1 || !s.firstGameAfterSelection) {
            a.joueSon(SoundId::BigClap, false);
            a.msg.say(QCoreApplication::translate("FinDePartie", "Bien joué ") + name
                          + QCoreApplication::translate("FinDePartie", " !"),
                      QCoreApplication::translate("FinDePartie", "Tu as réalisé le meilleur score avec ")
                          + QString::number(score) + QCoreApplication::translate("FinDePartie", " points."));
            finPartieBest = true;
        }
        insertAt(best, 1, 10, {name, score});
        tookBestRankOne = true;
    } else {
        // Below the last better score; a score equal to the tenth one takes no row.
        int r = 10;
        while (r >= 1 && best[r].score < score)
            --r;
        if (r + 1 <= 10)
            insertAt(best, r + 1, 10, {name, score});
    }
    change.best = firstRows(best, bestCount);
}

// Worst table: lowest first.
void Game::insertIntoWorstTable(int score, GameEndChange &change)
{
    GameSession &s = a.s;
    DataFile &d = a.data;
    const QString name = s.currentPlayerName;
    int worstCount = d.tableRowCount(ScoreTable::Worst);
    if (worstCount == 0) {
        change.worst = QList<TableRow>{{name, score}};
        return;
    }
    Table worst = toRanks(d.table(ScoreTable::Worst));
    if (worstCount == 10 && worst[10].score < score)
        return;
    if (worstCount < 10)
        ++worstCount;
    s.enteredWorstTable = true;
    // Before the first higher score, else last.
    int r = 1;
    while (r <= worstCount - 1 && worst[r].score < score)
        ++r;
    insertAt(worst, r, worstCount, {name, score});
    change.worst = firstRows(worst, worstCount);
}

} // namespace quinx
