// Setting a game up and ending it: the record boxes and sounds in order, the statistics, the
// best and worst tables and the series.
#include "engine/ui/MainNames.h"
#include "platform/Text.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include <QtTest>

#include <limits>

using namespace quinx;
using namespace quinx::test;

namespace {

// Plays a whole game: zero everywhere but Maxi and Mini, entered last. The boxes and sounds of the
// earlier turns are forgotten before the last throw; the records panel then opens with "PHOTO.WAV".
void playGame(Env &env, std::initializer_list<int> maxi, std::initializer_list<int> mini)
{
    // Categories 3, 5 and 7 to 11 get a throw with no three and no five, and the others get one
    // made only of threes and fives. The number categories 1, 2, 4 and 6 therefore find none of
    // their face and score nothing, which keeps the game total down to Maxi plus Mini.
    for (int c = 1; c <= 11; ++c) {
        if (c == 3 || c == 5 || c >= 7)
            env.playTurn({1, 2, 4, 4, 6}, Category(c));
        else
            env.playTurn({3, 3, 5, 5, 3}, Category(c));
    }
    // Maxi is the twelfth turn and is played whole; only the Mini turn below is split up, so that
    // its own throw can be watched.
    env.playTurn(maxi, Category::Maxi);
    // The boxes and sound calls are cleared before the last throw, so every list a test compares
    // starts with that throw's "LANCER.WAV". It then holds only the messages and sounds of the
    // final turn and the game end.
    env.msg.boxes.clear();
    env.sound.calls.clear();
    env.throwDice(mini);
    // Entering Mini fills the thirteenth category, so the game end runs inside this call:
    // statistics, tables, boxes and sounds.
    env.app->game.entreCategorie(Category::Mini);
}

// One row of a best or worst table, held in the tableName and tableScore fields of a single data
// record.
struct Row {
    QString name;
    int score;
};

// Rows go into consecutive records from firstRecord, and their count goes into settingWord of
// countRecord. Record 2 can hold both the second best row and the best count, because they are
// different fields of one record. Example: writeTable(env, 1, 2, {{"Anne", 300}, {"Léo", 200}})
// fills records 1 and 2, then sets record 2's settingWord to 2.
void writeTable(Env &env, int firstRecord, int countRecord, const QList<Row> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const Row r = rows[i];
        env.app->data.update(firstRecord + i, [r](DataRecord &rec) {
            rec.tableName = r.name;
            rec.tableScore = qint16(r.score);
        });
    }
    const int n = rows.size();
    // The count is written last, after the rows, so an update of record 2 as a row cannot
    // overwrite it.
    env.app->data.update(countRecord, [n](DataRecord &rec) { rec.settingWord = qint16(n); });
}

// The helper reads the tables back exactly as writeTable lays them out, taking the row count from
// countRecord's settingWord. A count of zero or less gives an empty list.
QList<Row> readTable(Env &env, int firstRecord, int countRecord)
{
    QList<Row> rows;
    const int n = env.app->data.readRecord(countRecord).settingWord;
    for (int i = 0; i < n; ++i) {
        const DataRecord rec = env.app->data.readRecord(firstRecord + i);
        rows.append({rec.tableName, rec.tableScore});
    }
    return rows;
}

// Each row is turned into "name:score", so a failed comparison prints readable text lists.
QStringList render(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.name + ':' + QString::number(r.score);
    return out;
}

} // namespace

// QTest runs each private slot as a test. A slot with a _data twin runs once for each row that
// twin adds.
class GameEndTest : public QObject {
    Q_OBJECT
private slots:
    void firstGameOfALonePlayerIsQuiet();
    void firstGameOnARosterOfTwoTopsTheTable();
    void zeroGameCountsAsOne();
    void personalBestAndWorst();
    void worstOfTheRosterSilencesThePersonalWorst();
    void bestOfTheRosterWithoutTheTop();
    void setUpAndNewGameCommand();
    void averageAndSeries();
    void tables_data();
    void tables();
    void movesOfTheGameAreRecorded();
    void averagesRoundHalvesAwayFromZero_data();
    void averagesRoundHalvesAwayFromZero();
};

void GameEndTest::firstGameOfALonePlayerIsQuiet()
{
    Env env;
    env.startWith({"Anne"});
    // When the roster has a single player, skipWorstCheck is already set at start.
    QVERIFY(env.app->s.skipWorstCheck);
    playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2}); // 29 + 7
    QCOMPARE(env.msg.boxes.size(), 0);
    QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "PHOTO.WAV"}));
    const DataRecord r = env.app->data.readRecord(1);
    QCOMPARE(r.gamesPlayed, qint16(1));
    QCOMPARE(r.totalPoints, 36);
    QCOMPARE(r.bestScore, qint16(36));
    QCOMPARE(r.worstScore, qint16(36));
    // The best table lives in records 1 onward with its count in record 2, and the worst table in
    // records 11 onward with its count in record 3. Both start empty here, so the 36 enters each
    // of them.
    QCOMPARE(render(readTable(env, 1, 2)), QStringList{"Anne:36"});
    QCOMPARE(render(readTable(env, 11, 3)), QStringList{"Anne:36"});
    QVERIFY(env.app->s.enteredBestTable);
    // The row reaches the worst table, yet the flag stays false and no box is shown for it.
    QVERIFY(!env.app->s.enteredWorstTable);
    QVERIFY(!env.app->s.gameInProgress);
    QCOMPARE(env.app->main.text(frmMain::etiScoreActuel), QStringLiteral("SCORE FINAL"));
    QVERIFY(env.app->main.isEnabled(frmMain::mnuNew));
    // The next set-up numbers the game 2.
    env.app->game.newGameCommand();
    // The game number comes from the one game now counted in record 1.
    QCOMPARE(env.app->s.gameNumber, 2);
    QVERIFY(env.app->main.caption().endsWith(QStringLiteral("Jeu n° 2")));
}

void GameEndTest::firstGameOnARosterOfTwoTopsTheTable()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"));
    env.addPlayer(2, QStringLiteral("Léo"));
    env.startGame(2);
    playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2});
    QCOMPARE(env.msg.boxes.size(), 1);
    // No personal-record box appears for a first game; only the best-table box does, with
    // "BIGCLAP.WAV".
    QCOMPARE(env.msg.boxes[0].title, QStringLiteral("Bien joué Léo !"));
    QCOMPARE(env.msg.boxes[0].text, QStringLiteral("Tu as réalisé le meilleur score avec 36 points."));
    QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "BIGCLAP.WAV", "PHOTO.WAV"}));
}

void GameEndTest::zeroGameCountsAsOne()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 300, 1, 300, 300);
    env.addPlayer(2, QStringLiteral("Léo"), 200, 1, 200, 200);
    writeTable(env, 1, 2, {{"Anne", 300}, {"Léo", 200}});
    env.startGame(1);
    env.app->s.firstGameAfterSelection = false;
    // Maxi and Mini of twenty each give a final score of 0, which is raised to 1. The four boxes
    // that follow come in a fixed order: warning, zero, score, roster worst.
    playGame(env, {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}); // the broken pair leaves 0
    const QStringList titles = env.msg.titles();
    QCOMPARE(titles.value(0), QStringLiteral("A T T E N T I O N   !"));
    QCOMPARE(titles.value(1), QStringLiteral("Alors ça c'est balot Anne !"));
    QCOMPARE(titles.value(2), QStringLiteral("         SCORE DE ANNE = 0 "));
    QCOMPARE(env.msg.boxes[2].text, QStringLiteral("      Comment as-tu fait pour ne marquer aucun point ?\r\n"
                                                   "Allez je t'en donne quand même un pour ne pas te ridiculiser..."));
    QCOMPARE(titles.value(3), QStringLiteral("AÏE  AÏE  AÏE ANNE  !"));
    QCOMPARE(env.msg.boxes[3].text, QStringLiteral("Tu as réalisé le plus mauvais score..."));
    QCOMPARE(titles.size(), 4);
    QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "ZERO.WAV", "RIRE.WAV", "PHOTO.WAV"}));
    QCOMPARE(env.app->main.text(frmMain::etiScore0), QStringLiteral("1"));
    const DataRecord r = env.app->data.readRecord(1);
    // 300 points from the earlier game plus the one point given, and the worst of 300 drops to
    // that 1.
    QCOMPARE(r.totalPoints, 301);
    QCOMPARE(r.worstScore, qint16(1));
    // The series keeps the raised score, not the 0.
    QCOMPARE(env.app->s.seriesScores, QList<int>{1});
}

void GameEndTest::personalBestAndWorst()
{
    {
        Env env;
        env.openData();
        // Anne's best and worst are both 30. The 36 beats only her best, and Léo's 300 at the top
        // of the table keeps it from being a roster best.
        env.addPlayer(1, QStringLiteral("Anne"), 60, 2, 30, 30);
        env.addPlayer(2, QStringLiteral("Léo"), 400, 1, 400, 20);
        writeTable(env, 1, 2, {{"Léo", 300}, {"Anne", 30}});
        env.startGame(1);
        env.app->s.firstGameAfterSelection = false;
        playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2}); // 36: a personal best only
        // The personal-best title has padded spacing, which tells it apart from the roster-best
        // title "Bien joué Anne !".
        QCOMPARE(env.msg.titles(), QStringList{"  Bien joué Anne  !"});
        QCOMPARE(env.msg.boxes[0].text, QStringLiteral("C'est ton meilleur score."));
        QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "PTICLAP.WAV", "PHOTO.WAV"}));
        QCOMPARE(env.app->data.readRecord(1).bestScore, qint16(36));
    }
    {
        Env env;
        env.openData();
        // Anne's best and worst are both 60, so 36 is a new personal worst. Only the best table is
        // written, with Anne at 60.
        env.addPlayer(1, QStringLiteral("Anne"), 120, 2, 60, 60);
        env.addPlayer(2, QStringLiteral("Léo"), 20, 1, 20, 20);
        writeTable(env, 1, 2, {{"Anne", 60}});
        env.startGame(1);
        playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2}); // 36: a personal worst only
        QCOMPARE(env.msg.titles(), QStringList{"    P A S    T E R R I B L E    !"});
        QCOMPARE(env.msg.boxes[0].text, QStringLiteral("Désolé Anne, mais c'est ton plus mauvais score !"));
        QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "RIRE.WAV", "PHOTO.WAV"}));
        QCOMPARE(env.app->data.readRecord(1).worstScore, qint16(36));
    }
}

void GameEndTest::worstOfTheRosterSilencesThePersonalWorst()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 120, 2, 60, 36);
    env.addPlayer(2, QStringLiteral("Léo"), 200, 1, 200, 200);
    writeTable(env, 1, 2, {{"Léo", 200}, {"Anne", 60}});
    // The worst table already holds Anne at 36, so this game ties the roster's worst. Only the tie
    // box is shown, not the personal-worst one.
    writeTable(env, 11, 3, {{"Anne", 36}});
    env.startGame(1);
    playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2}); // 36 equals the roster's worst
    QCOMPARE(env.msg.titles(), QStringList{"AÏE  AÏE  AÏE ANNE  !"});
    QCOMPARE(env.msg.boxes[0].text, QStringLiteral("Tu as égalisé le plus mauvais score..."));
    QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "RIRE.WAV", "PHOTO.WAV"}));
    // The tie goes above the older game.
    QCOMPARE(render(readTable(env, 11, 3)), (QStringList{"Anne:36", "Anne:36"}));
    QVERIFY(env.app->s.enteredWorstTable);
}

void GameEndTest::bestOfTheRosterWithoutTheTop()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 60, 2, 30, 30);
    env.addPlayer(2, QStringLiteral("Léo"), 20, 1, 20, 20);
    // A removed player still holds the top of the table.
    writeTable(env, 1, 2, {{"Zoé", 300}, {"Anne", 30}});
    env.startGame(1);
    env.app->s.firstGameAfterSelection = false;
    playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2});
    // Placing second in the best table still gives the roster-best box and "BIGCLAP.WAV".
    QCOMPARE(env.msg.titles(), QStringList{"Bien joué Anne !"});
    QCOMPARE(env.sound.files(), (QStringList{"LANCER.WAV", "LASER.WAV", "BIGCLAP.WAV", "PHOTO.WAV"}));
    // The table grows from two rows to three: the new 36 goes between the 300 and the older 30.
    QCOMPARE(render(readTable(env, 1, 2)), (QStringList{"Zoé:300", "Anne:36", "Anne:30"}));
}

void GameEndTest::setUpAndNewGameCommand()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Zoé"), 2451, 12, 290, 140);
    env.startGame(1);
    FormModel &m = env.app->main;
    // After twelve games on record, the caption numbers this one 13 and shows the name in
    // capitals.
    QCOMPARE(m.caption(), QStringLiteral("   JEU DE QUINX        Joueur Actuel  :    ZOÉ         Jeu n° 13"));
    QCOMPARE(m.text(frmMain::grpScore), QStringLiteral("Feuille de Score de ZOÉ"));
    QVERIFY(env.random.seeds > 0);
    QVERIFY(!m.isEnabled(frmMain::grp6));
    QVERIFY(env.app->s.gameAreaShown);
    env.playTurn({6, 6, 6, 6, 6}, Category::Six);
    env.app->game.newGameCommand();
    // A new game clears the Six result and enables its button again.
    QCOMPARE(m.text(frmMain::etiNbre(6)), QString());
    QVERIFY(m.isEnabled(frmMain::cmdNbre(6)));
    QCOMPARE(m.text(frmMain::etiScore0), QStringLiteral("0"));
    QVERIFY(!m.isEnabled(frmMain::grp6)); // no category before the first throw
    QVERIFY(!m.isEnabled(frmMain::mnuNew));
    QVERIFY(!m.isVisible(frmMain::mnuNew2));
    QCOMPARE(m.focus(), frmMain::cmdLancer);
}

void GameEndTest::averageAndSeries()
{
    Env env;
    // The French locale gives the comma that averages are written with, and it is put back to C at
    // the end so other tests do not inherit it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    env.openData();
    env.app->s.decimalSeparator = localeDecimalSeparator();
    // 713 points over 3 games before this one; adding 36 gives 749 over 4, that is 187.25.
    env.addPlayer(1, QStringLiteral("Anne"), 749 - 36, 3, 300, 36);
    env.startGame(1);
    playGame(env, {6, 6, 6, 6, 5}, {1, 1, 1, 2, 2}); // 749 points in 4 games
    QCOMPARE(env.app->main.text(recordsPanel::etiMoyenne), QStringLiteral("Ta moyenne exacte : 187,25    "));
    QCOMPARE(env.app->s.seriesAverages, QStringList{"187,25"});
    env.app->game.newGameCommand();
    playGame(env, {6, 6, 6, 6, 6}, {1, 1, 1, 2, 2}); // 37
    QCOMPARE(env.app->s.seriesCount, 2);
    QCOMPARE(env.app->s.seriesTotal, 73);
    QCOMPARE(env.app->s.seriesAverage, 36.0); // 36.5 goes to the even neighbour
    QLocale::setDefault(QLocale::c());
}

void GameEndTest::tables_data()
{
    QTest::addColumn<QList<int>>("best");
    QTest::addColumn<QList<int>>("worst");
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("bestAfter");
    QTest::addColumn<QStringList>("worstAfter");
    const QList<int> fullBest{300, 290, 280, 270, 260, 260, 255, 252, 251, 250};
    const QList<int> fullWorst{20, 40, 60, 80, 100, 110, 115, 118, 119, 120};
    // The lambda builds the expected table: every score as "P:score", with "N:score" inserted at
    // index at when at is not negative, then cut to ten rows. Example: 251 goes in at index 9, and
    // the cut drops "P:250".
    auto rows = [](const QList<int> &scores, int at, int score) {
        QStringList out;
        for (int s : scores)
            out << QStringLiteral("P:%1").arg(s);
        if (at >= 0)
            out.insert(at, QStringLiteral("N:%1").arg(score));
        return out.mid(0, 10);
    };
    QTest::newRow("250 stays out of a full best table")
        << fullBest << fullWorst << 250 << rows(fullBest, -1, 0) << rows(fullWorst, -1, 0);
    QTest::newRow("251 enters, 250 drops out")
        << fullBest << fullWorst << 251 << rows(fullBest, 9, 251) << rows(fullWorst, -1, 0);
    QTest::newRow("a tie goes below the equal rows")
        << fullBest << fullWorst << 260 << rows(fullBest, 6, 260) << rows(fullWorst, -1, 0);
    QTest::newRow("a tie with the top goes above it")
        << fullBest << fullWorst << 300 << rows(fullBest, 0, 300) << rows(fullWorst, -1, 0);
    // The new 120 goes above the old one at index 9, so the ten-row cut removes "P:120".
    QTest::newRow("120 enters a full worst table, pushing the old 120 out")
        << fullBest << fullWorst << 120 << rows(fullBest, -1, 0) << (rows(fullWorst, -1, 0).mid(0, 9) << "N:120");
    QTest::newRow("121 stays out of a full worst table")
        << fullBest << fullWorst << 121 << rows(fullBest, -1, 0) << rows(fullWorst, -1, 0);
    QTest::newRow("a tie goes above the equal rows")
        << fullBest << fullWorst << 60 << rows(fullBest, -1, 0) << rows(fullWorst, 2, 60);
    QTest::newRow("short tables grow") << QList<int>{200, 100} << QList<int>{50, 150} << 120 << rows({200, 100}, 1, 120)
                                       << rows({50, 150}, 1, 120);
    // 160 ranks below 180 in the best table and above 150 in the worst, so it goes last in both.
    QTest::newRow("short tables: the lowest best and the highest worst go last")
        << QList<int>{200, 180} << QList<int>{50, 150} << 160 << rows({200, 180}, 2, 160) << rows({50, 150}, 2, 160);
    QTest::newRow("empty tables") << QList<int>{} << QList<int>{} << 77 << QStringList{"N:77"} << QStringList{"N:77"};
}

void GameEndTest::tables()
{
    QFETCH(QList<int>, best);
    QFETCH(QList<int>, worst);
    QFETCH(int, score);
    QFETCH(QStringList, bestAfter);
    QFETCH(QStringList, worstAfter);
    Env env;
    env.openData();
    // The tables hold only player P, so every "N" row the expectations show comes from this game.
    env.addPlayer(1, QStringLiteral("N"));
    env.addPlayer(2, QStringLiteral("P"));
    QList<Row> b, w;
    for (int s : best)
        b.append({QStringLiteral("P"), s});
    for (int s : worst)
        w.append({QStringLiteral("P"), s});
    writeTable(env, 1, 2, b);
    writeTable(env, 11, 3, w);
    env.app->s.currentPlayerName = QStringLiteral("N");
    // The score sheet is set directly and insereScore is called alone, which tests the table
    // insertion with no game played.
    env.setSheet(sheetOf(13, score));
    env.app->game.insereScore();
    QCOMPARE(render(readTable(env, 1, 2)), bestAfter);
    QCOMPARE(render(readTable(env, 11, 3)), worstAfter);
}

void GameEndTest::movesOfTheGameAreRecorded()
{
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    QList<GameRecord> ended;
    QObject::connect(&g, &Game::ordinaryGameEnded, [&](const GameRecord &r) { ended << r; });

    // A turn of three throws: three sixes kept, then a fourth one.
    env.throwDice({1, 2, 6, 6, 6});
    g.basculeDe(2);
    g.basculeDe(3);
    g.basculeDe(4);
    env.throwDice({6, 5});
    g.basculeDe(0);
    env.throwDice({6});
    g.entreCategorie(Category::Quinx);
    // The other twelve in one throw each.
    for (int c = 1; c <= 10; ++c)
        env.playTurn({1, 1, 2, 2, 3}, Category(c));
    env.playTurn({6, 6, 6, 6, 5}, Category::Maxi);
    // The game-end signal has not fired after twelve turns.
    QVERIFY(ended.isEmpty());
    QCOMPARE(int(g.gameRecord().turns.size()), 12);
    env.playTurn({1, 1, 1, 2, 2}, Category::Mini);

    QCOMPARE(ended.size(), 1);
    const GameRecord &r = g.lastGameRecord();
    QCOMPARE(ended.first(), r);
    QCOMPARE(r.playerName, QStringLiteral("Anne"));
    QCOMPARE(int(r.turns.size()), 13);
    const DiceFlags none{};
    const TurnRecord first = r.turns.front();
    QCOMPARE(int(first.throws.size()), 3);
    QCOMPARE(first.throws[0], (ThrowRecord{none, {1, 2, 6, 6, 6}}));
    // keptBefore records the kept dice before that throw, and faces records all five dice after
    // it.
    QCOMPARE(first.throws[1], (ThrowRecord{{false, false, true, true, true}, {6, 5, 6, 6, 6}}));
    QCOMPARE(first.throws[2], (ThrowRecord{{true, false, true, true, true}, {6, 6, 6, 6, 6}}));
    QCOMPARE(first.category, std::optional<Category>(Category::Quinx));
    QCOMPARE(first.score, 50);
    const QList<int> expected{2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 29, 7}; // "1" to Carré, Maxi, Mini
    for (int t = 1; t < 13; ++t) {
        const TurnRecord &turn = r.turns[size_t(t)];
        QCOMPARE(int(turn.throws.size()), 1);
        QCOMPARE(turn.throws[0].keptBefore, none);
        QCOMPARE(turn.score, expected[t - 1]);
    }
    QCOMPARE(r.turns[11].category, std::optional<Category>(Category::Maxi));
    QCOMPARE(r.turns[12].category, std::optional<Category>(Category::Mini));
    QCOMPARE(r.turns[12].throws[0].faces, (Faces{1, 1, 1, 2, 2}));
    // The final score is 50 from the Quinx, plus 2, 4 and 3 from the first number categories, plus
    // 29 and 7 from Maxi and Mini: 95.
    QCOMPARE(r.finalScore, 95);
    QCOMPARE(g.sheet().scoreTotal(), 95);

    // The next game starts a new record; the finished one stays.
    g.newGameCommand();
    // newGameCommand empties the current record but leaves lastGameRecord as the game that ended.
    QVERIFY(g.gameRecord().turns.empty());
    QCOMPARE(g.lastGameRecord(), ended.first());
}

void GameEndTest::averagesRoundHalvesAwayFromZero_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    // These exact halves at the third decimal must round away from zero: 181.025 gives 181,03, not
    // 181,02.
    QTest::newRow("7241 / 40 = 181.025") << qint64(7241) << qint64(40) << "181,03";
    QTest::newRow("36105 / 200 = 180.525") << qint64(36105) << qint64(200) << "180,53";
    QTest::newRow("41 / 40 = 1.025") << qint64(41) << qint64(40) << "1,03";
    QTest::newRow("1 / 8 = 0.125") << qint64(1) << qint64(8) << "0,13";
    QTest::newRow("2451 / 12 = 204.25") << qint64(2451) << qint64(12) << "204,25";
    QTest::newRow("2 / 3, below the half") << qint64(2) << qint64(3) << "0,67";
    QTest::newRow("1 / 3") << qint64(1) << qint64(3) << "0,33";
    QTest::newRow("a whole number") << qint64(21) << qint64(3) << "7,00";
    QTest::newRow("no game") << qint64(0) << qint64(0) << "0,00";
    // A negative half rounds away from zero too: -0.125 gives -0,13.
    QTest::newRow("below zero, half away") << qint64(-1) << qint64(8) << "-0,13";
    QTest::newRow("64-bit total") << qint64(9000000000000000005LL) << qint64(1000) << "9000000000000000,01";
    // 0.995 rounds up and carries into the units: 1,00.
    QTest::newRow("a half that carries into the units") << qint64(199) << qint64(200) << "1,00";
    // 2^62 divided by 2^63 - 1 is just over one half, and it must come out as 0,50 even though
    // both values are at the edge of 64 bits.
    QTest::newRow("huge count, just over a half")
        << qint64(4611686018427387904LL) << qint64(9223372036854775807LL) << "0,50";
    QTest::newRow("huge total and count")
        << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() << "1,00";
    // Dividing the smallest 64-bit total by 1 must print that total whole.
    QTest::newRow("smallest total") << std::numeric_limits<qint64>::min() << qint64(1) << "-9223372036854775808,00";
}

void GameEndTest::averagesRoundHalvesAwayFromZero()
{
    QFETCH(qint64, total);
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(formatAverage(total, count, QChar(',')), text);
    QString point = text;
    // The same rows are checked with a point separator, to show the separator is only put in at
    // the end.
    QCOMPARE(formatAverage(total, count, QChar('.')), point.replace(QChar(','), QChar('.')));
    // The player's average as the game writes it, with the locale's separator.
    if (total >= 0 && total <= 2000000000 && count <= 30000) {
        Env env;
        env.app->s.decimalSeparator = QChar(',');
        QCOMPARE(env.app->game.averageText(qint32(total), int(count)), text);
    }
}

QTEST_GUILESS_MAIN(GameEndTest)
#include "test_gameend.moc"
