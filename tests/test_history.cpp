// The history of the games on a real SQLite file in the test's data folder: a game end writes one
// row with its moves, read back equal; a database of the first version brought up to date; a
// damaged, locked or read-only database never stops a game and is told once; removal and reset;
// a past game's analysis equal to the one shown at its end; the progress figures and window.
#include "advisor/Play.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/RulesFingerprint.h"
#include "engine/ui/MainNames.h"
#include "history/History.h"
#include "history/Progress.h"
#include "history/ui/ProgressNames.h"
#include "history/ui/ProgressWindow.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"
#include "tournament_play.h"

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QXYSeries>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;
using history::GameKind;
using history::GameRow;

namespace {

advisor::Solver &table()
{
    static advisor::Solver solver;
    return solver;
}

// A whole game of the current player: each turn a throw, two dice kept, a second throw, an entry.
void playGame(Env &env, int variant = 0)
{
    if (env.app->game.sheet().filledCount() == kCategoryCount)
        env.app->game.newGameCommand();
    for (int cat = 1; cat <= 13; ++cat) {
        const int f = (cat + variant) % 6 + 1;
        env.throwDice({f, f, 2, 3, 4});
        env.app->game.basculeDe(0);
        env.app->game.basculeDe(1);
        env.throwDice({f, 5, 6});
        env.app->game.entreCategorie(Category(cat));
    }
}

QString dbPath(Env &env) { return env.app->history.path(); }

// A plain connection to the database, as the sqlite3 client would look at it.
struct Raw {
    explicit Raw(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
    }
    ~Raw() { QSqlDatabase::removeDatabase(QStringLiteral("raw")); }
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("raw")); }
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }
};

// Roster players who play, and the history open on the data folder.
struct Played : Env {
    explicit Played(const QStringList &names)
    {
        startWith(names);
        app->history.open();
    }
    int rows(const QString &where = QStringLiteral("1")) const
    {
        Raw raw(app->history.path());
        return raw.value(QStringLiteral("SELECT count(*) FROM games WHERE ") + where).toInt();
    }
};

GameRow scripted(int score, int bonus, int quinx, std::optional<double> verdict, bool chanceScratched = false)
{
    GameRow g;
    g.score = score;
    g.bonus = bonus;
    for (Category c : kCategories)
        g.entries[size_t(number(c) - 1)] = 10;
    g.entries[size_t(number(Category::Quinx) - 1)] = quinx;
    if (chanceScratched)
        g.entries[size_t(number(Category::Mini) - 1)] = 0;
    g.verdict = verdict;
    return g;
}

} // namespace

Q_DECLARE_METATYPE(GameKind)

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { table() = test::solverTable(); }
    void gameEndWritesOneRowReadBackEqual();
    void kindsOfGames_data();
    void kindsOfGames();
    void tournamentGamesThroughTheGame();
    void migratesFromTheFirstVersion();
    void faultsNeverStopTheGame_data();
    void faultsNeverStopTheGame();
    void lockedThenFreedWritesWhatWaited();
    void removalAndReset();
    void removalsTheDatabaseMissed();
    void pastGameAnalysedAsAtItsEnd();
    void unreadableMovesAreStudiedWithoutAVerdict();
    void progressFigures();
    void progressWindowShowsTheGames();
    void exportSuggestsAFileInTheHomeFolder();
    void movesTextRoundTrip();
};

void HistoryTest::gameEndWritesOneRowReadBackEqual()
{
    Played env({QStringLiteral("Anne")});
    QCOMPARE(env.app->history.state(), history::HistoryState::Open);
    QVERIFY(env.app->history.kept());
    QSignalSpy recorded(&env.app->history, &history::History::gameRecorded);
    playGame(env);
    QCOMPARE(env.app->s.seriesCount, 1);
    QCOMPARE(recorded.count(), 1);
    const GameRecord &played = env.app->game.lastGameRecord();
    QCOMPARE(int(played.turns.size()), 13);

    // One row, in a WAL database of the current version, as any SQLite client sees it.
    QCOMPARE(env.rows(), 1);
    {
        Raw raw(dbPath(env));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("SELECT player_name || '/' || kind || '/' || score FROM games")).toString(),
                 QStringLiteral("Anne/partie/%1").arg(played.finalScore));
        QCOMPARE(raw.value(QStringLiteral("SELECT name FROM players")).toString(), QStringLiteral("Anne"));
    }

    // Read back: the same moves, entries, bonus and score.
    const auto games = env.app->history.gamesOf(QStringLiteral("Anne"));
    QVERIFY(games && games->size() == 1);
    const auto row = env.app->history.gameWithMoves(games->front().id);
    QVERIFY(row);
    QCOMPARE(row->moves, played);
    QCOMPARE(row->score, env.app->game.sheet().scoreTotal());
    for (Category c : kCategories)
        QCOMPARE(row->entry(c), env.app->game.sheet().score(c));
    QCOMPARE(row->bonus, env.app->game.sheet().bonus().value_or(0));
    QCOMPARE(row->kind, GameKind::Ordinary);
    QVERIFY(qAbs(row->playedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QVERIFY(!row->verdict);
    // Nothing was said about the history, and the data file is what it is without one.
    QCOMPARE(env.app->main.text(frmMain::etiSauvegarde), QString());
    Env plain;
    plain.startWith({QStringLiteral("Anne")});
    playGame(plain);
    QCOMPARE(plain.app->history.state(), history::HistoryState::NotOpened);
    QCOMPARE(env.dataBytes(), plain.dataBytes());
}

void HistoryTest::kindsOfGames_data()
{
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("identity");
    QTest::newRow("ordinary") << false << false << "Anne"
                              << "partie" << true;
    QTest::newRow("tournament, a roster player") << true << false << "Anne"
                                                 << "tournoi" << true;
    QTest::newRow("tournament, a typed name") << true << false << "ZOE"
                                              << "tournoi" << false;
    QTest::newRow("tournament, a computer") << true << true << "ORDI 1"
                                            << "ordinateur" << false;
}

void HistoryTest::kindsOfGames()
{
    QFETCH(bool, tournament);
    QFETCH(bool, computer);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, identity);
    Played env({QStringLiteral("Anne")});
    FinishedGame game;
    game.record.playerName = name;
    game.record.finalScore = 123;
    game.sheet = sheetOf(13, 123);
    game.tournament = tournament;
    game.computer = computer;
    env.app->history.record(game);
    Raw raw(dbPath(env));
    QCOMPARE(raw.value(QStringLiteral("SELECT kind FROM games")).toString(), kind);
    QCOMPARE(raw.value(QStringLiteral("SELECT player_id IS NOT NULL FROM games")).toBool(), identity);
    QCOMPARE(raw.value(QStringLiteral("SELECT score FROM games")).toInt(), 123);
}

void HistoryTest::tournamentGamesThroughTheGame()
{
    // Anne from the roster and a typed name play one manche: two rows, Anne's under her identity.
    Played env({QStringLiteral("Anne")});
    env.app->s.suggestionsOn = false;
    Tournament &t = env.app->tournament;
    RecordedViews views(t);
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    t.optionsPlayer(0); // Anne
    t.optionsNewPlayer();
    t.typeName(QStringLiteral("Bruno"));
    t.optionsNewPlayer();
    t.optionsNbAutre();
    t.typeGameCount(QStringLiteral("1"));
    t.optionsNbAutre();
    QVERIFY(env.app->s.tournamentActive);
    const int a = playScriptedGame(env, 20);
    const int b = playScriptedGame(env, 25, true);
    Raw raw(dbPath(env));
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(player_name || ':' || kind || ':' || score || ':' || "
                                      "(player_id IS NOT NULL), ' ') FROM games"))
                 .toString(),
             QStringLiteral("Anne:tournoi:%1:1 Bruno:tournoi:%2:0").arg(a).arg(b));
    const auto anne = env.app->history.gamesOf(QStringLiteral("Anne"));
    QVERIFY(anne && anne->size() == 1);
    QCOMPARE(env.app->history.gameWithMoves(anne->front().id)->moves.turns.size(), size_t(13));
}

void HistoryTest::migratesFromTheFirstVersion()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 201, 1, 201, 201); // the data file counts that game
    env.startGame(1);
    // A database as the first version wrote it, with one game of Anne.
    {
        Raw raw(dbPath(env));
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                        "created_at TEXT NOT NULL)")));
        QVERIFY(raw.exec(QStringLiteral(
            "CREATE TABLE games(id INTEGER PRIMARY KEY, player_id INTEGER REFERENCES players(id), "
            "player_name TEXT NOT NULL, played_at TEXT NOT NULL, kind TEXT NOT NULL, score INTEGER NOT NULL, "
            "un INTEGER, deux INTEGER, trois INTEGER, quatre INTEGER, cinq INTEGER, six INTEGER, brelan INTEGER, "
            "suite INTEGER, full INTEGER, carre INTEGER, quinx INTEGER, maxi INTEGER, mini INTEGER, "
            "bonus INTEGER NOT NULL, moves TEXT NOT NULL)")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO players VALUES(7, 'Anne', '2026-01-02T10:00:00Z')")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO games VALUES(1, 7, 'Anne', '2026-01-02T10:20:00Z', 'partie', 201, "
                                        "3,6,9,12,15,18,20,25,30,0,50,25,7, 0, '0000011123=1:3')")));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version=1")));
    }
    env.app->history.open();
    QVERIFY(env.app->history.kept());
    const auto games = env.app->history.gamesOf(QStringLiteral("Anne"));
    QVERIFY(games && games->size() == 1);
    QCOMPARE(games->front().score, 201);
    QCOMPARE(games->front().entry(Category::Carre), 0);
    QCOMPARE(games->front().playedAt, QDateTime(QDate(2026, 1, 2), QTime(10, 20), Qt::UTC));
    QVERIFY(!games->front().verdict);
    const auto old = env.app->history.gameWithMoves(1);
    QVERIFY(old && old->moves.turns.size() == 1 && old->moves.turns[0].throws[0].faces == Faces({1, 1, 1, 2, 3}));
    // Her next game goes with the old one, under the same identity.
    playGame(env);
    Raw raw(dbPath(env));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM games WHERE player_id=7")).toInt(), 2);
}

void HistoryTest::faultsNeverStopTheGame_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("line");  // the saving line after the games
    QTest::addColumn<bool>("readable"); // "Progression" offered
    QTest::addColumn<int>("waiting");   // games waiting for the database
    QTest::addColumn<int>("boxes");     // boxes of the history shown
    const QString later = QStringLiteral(" : l'historique de tes parties n'est pas encore à jour. Le jeu réessaie "
                                         "tout seul.");
    // A damaged file is moved aside (the player is told where) and a new history begins.
    QTest::newRow("damaged") << "damaged" << QString() << true << 0 << 1;
    QTest::newRow("a folder where the file should be")
        << "folder" << QStringLiteral("Le disque refuse l'écriture") + later << false << 2 << 0;
    QTest::newRow("read-only") << "read-only" << QStringLiteral("Le dossier des scores est en lecture seule") + later
                               << true << 2 << 0;
    QTest::newRow("locked") << "locked" << QStringLiteral("Un autre programme tient l'historique") + later << true << 2
                            << 0;
}

void HistoryTest::faultsNeverStopTheGame()
{
    QFETCH(QString, fault);
    QFETCH(QString, line);
    QFETCH(bool, readable);
    QFETCH(int, waiting);
    QFETCH(int, boxes);
    Env env;
    env.startWith({QStringLiteral("Anne")});
    const QString path = dbPath(env);
    std::unique_ptr<Raw> holder;
    struct Immutable {
        QString path;
        ~Immutable()
        {
            if (!path.isEmpty())
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        }
    } immutable;
    if (fault == QLatin1String("damaged")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3").append(4096, '\x5a'));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // A healthy database first, made by an earlier run.
        QVERIFY(history::loadStoreModule()->open(path));
        if (fault == QLatin1String("read-only")) {
            // Permissions do not bind the superuser; the immutable flag does.
            QFile::setPermissions(path, QFile::ReadOwner);
            if (geteuid() == 0) {
                if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
                    QSKIP("no immutable flag here, and permissions do not bind the superuser");
                immutable.path = path;
            }
        } else {
            // Another program holds the write lock for the whole game.
            holder = std::make_unique<Raw>(path);
            QVERIFY(holder->exec(QStringLiteral("PRAGMA journal_mode=WAL")));
            QVERIFY(holder->exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
    }
    env.app->history.open();
    playGame(env);
    QSignalSpy notices(&env.app->saving, &Saving::noticeChanged);
    playGame(env, 1);
    // The games went on and the data file has them; the line says what waits for the history (once:
    // the second game changes nothing on screen), and "Progression" stays while it can be read.
    QCOMPARE(env.app->s.seriesCount, 2);
    QCOMPARE(env.app->data.player(1).gamesPlayed, 2);
    QCOMPARE(env.app->history.pendingCount(), waiting);
    QCOMPARE(env.app->history.kept(), waiting == 0);
    QCOMPARE(env.app->main.text(frmMain::etiSauvegarde), line);
    QCOMPARE(notices.count(), 0);
    QCOMPARE(env.app->availabilityState().historyKept, readable);
    QCOMPARE(env.msg.titles().count(QStringLiteral("Historique des parties")), boxes);
    if (holder)
        holder->exec(QStringLiteral("ROLLBACK"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void HistoryTest::lockedThenFreedWritesWhatWaited()
{
    Played env({QStringLiteral("Anne")});
    {
        Raw holder(dbPath(env));
        QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
        playGame(env);
        QCOMPARE(env.app->history.pendingCount(), 1);
        QVERIFY(!env.app->history.kept());
        holder.exec(QStringLiteral("ROLLBACK"));
    }
    playGame(env, 2);
    QCOMPARE(env.app->history.pendingCount(), 0);
    QVERIFY(env.app->history.kept());
    QCOMPARE(env.rows(), 2);
}

void HistoryTest::removalAndReset()
{
    Played env({QStringLiteral("Anne"), QStringLiteral("Bob")});
    playGame(env);
    env.startGame(2);
    playGame(env, 1);
    playGame(env, 2);
    QCOMPARE(env.rows(QStringLiteral("player_name='Anne'")), 1);
    QCOMPARE(env.rows(QStringLiteral("player_name='Bob'")), 2);

    // Anne is removed: her games and her identity go, Bob's stay.
    env.app->s.selectedSlot = 1;
    env.app->players.retireJoueur();
    QCOMPARE(env.rows(QStringLiteral("player_name='Anne'")), 0);
    QCOMPARE(env.rows(QStringLiteral("player_name='Bob'")), 2);
    QVERIFY(env.app->history.gamesOf(QStringLiteral("Anne"))->empty());

    // A new Anne starts with no past, and her game is hers alone.
    env.app->players.newPlayerCommand();
    env.app->players.inscTextChanged(QStringLiteral("Anne"));
    env.app->players.clickOK();
    playGame(env, 3);
    const auto anne = env.app->history.gamesOf(QStringLiteral("Anne"));
    QVERIFY(anne && anne->size() == 1);
    {
        Raw raw(dbPath(env));
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM players")).toInt(), 2);
    }

    // The reset takes everything.
    env.app->players.remiseAZero();
    QVERIFY(env.app->players.resetDone);
    QCOMPARE(env.rows(), 0);
    Raw raw(dbPath(env));
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM players")).toInt(), 0);
}

void HistoryTest::removalsTheDatabaseMissed()
{
    // Removed while another program held the database: the games go at the next write.
    Played env({QStringLiteral("Anne"), QStringLiteral("Bob")});
    playGame(env);
    {
        Raw holder(dbPath(env));
        QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
        env.app->s.selectedSlot = 1;
        env.app->players.retireJoueur();
        holder.exec(QStringLiteral("ROLLBACK"));
    }
    QCOMPARE(env.rows(QStringLiteral("player_name='Anne'")), 1);
    env.startGame(1); // Bob, now first on the roster
    playGame(env, 1);
    QCOMPARE(env.rows(QStringLiteral("player_name='Anne'")), 0);
    QCOMPARE(env.rows(QStringLiteral("player_name='Bob'")), 1);
    QVERIFY(env.app->history.kept());

    // Removed in an earlier run that could not write at all: the roster decides at the opening (Bob,
    // whose one game the data file counts, keeps it).
    Env later;
    later.openData();
    later.addPlayer(1, QStringLiteral("Bob"), 0, 1, 0, 0);
    later.startGame(1);
    {
        std::unique_ptr<history::HistoryStore> store = history::loadStoreModule();
        QVERIFY(store->open(dbPath(later)));
        for (const QString &name : {QStringLiteral("Zoé"), QStringLiteral("Bob")}) {
            std::vector<GameRow> rows{GameRow{}};
            rows[0].playerName = name;
            rows[0].playerId = store->playerId(name, true);
            rows[0].playedAt = QDateTime::currentDateTimeUtc();
            QVERIFY(store->addGames(rows));
        }
    }
    later.app->history.open();
    Raw raw(dbPath(later));
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(player_name) FROM games")).toString(),
             QStringLiteral("Bob"));
    QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(name) FROM players")).toString(), QStringLiteral("Bob"));
}

void HistoryTest::pastGameAnalysedAsAtItsEnd()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"));
    env.app->advisor.adopt(table());
    auto *w = new MainWindow(*env.app);
    env.app->shell.load();
    env.startGame(1);
    w->show();
    QCoreApplication::processEvents(); // the history opens once the game window is up
    QVERIFY(env.app->history.kept());
    playGame(env, 4);
    QCoreApplication::processEvents();
    // The master's verdict of the game, the points its choices lost, is in the database soon after
    // its end.
    const double lost = advisor::analyse(table(), env.app->game.lastGameRecord()).totalLoss;
    QVERIFY(lost > 0);
    QCOMPARE(env.app->history.gamesOf(QStringLiteral("Anne"))->front().verdict, std::optional<double>(lost));

    // F8: the analysis shown at the game's end.
    w->findChild<AnalysisCommand *>()->request();
    AnalysisWindow *atEnd = w->findChild<AnalysisCommand *>()->window();
    QVERIFY(atEnd);
    // The same game from the history's list.
    QVERIFY(w->action(frmMain::mnuProgression)->isEnabled());
    w->action(frmMain::mnuProgression)->trigger();
    ProgressWindow *progress = w->findChild<ProgressCommand *>()->window();
    QVERIFY(progress && progress->isVisible());
    QCOMPARE(progress->games().size(), size_t(1));
    progress->openAnalysis(0);
    AnalysisWindow *fromHistory = progress->analysis();
    QVERIFY(fromHistory && fromHistory != atEnd);

    for (const QString &name : {frmAnalyse::etiTitre, frmAnalyse::etiDepart, frmAnalyse::etiPertes,
                                frmAnalyse::etiFinal, frmAnalyse::etiChance})
        QCOMPARE(fromHistory->findChild<QLabel *>(name)->text(), atEnd->findChild<QLabel *>(name)->text());
    const QAbstractItemModel *a = atEnd->findChild<QTreeView *>(frmAnalyse::lstTours)->model();
    const QAbstractItemModel *b = fromHistory->findChild<QTreeView *>(frmAnalyse::lstTours)->model();
    QCOMPARE(b->rowCount(), 13);
    for (int t = 0; t < 13; ++t) {
        const QModelIndex ta = a->index(t, 0), tb = b->index(t, 0);
        QCOMPARE(b->rowCount(tb), a->rowCount(ta));
        for (int k = 0; k < a->rowCount(ta); ++k)
            for (int col = 0; col < 5; ++col)
                QCOMPARE(b->index(k, col, tb).data().toString(), a->index(k, col, ta).data().toString());
    }

    // The window shows the verdict, kept with the fingerprint of the rules it was computed for. A
    // game without one is studied when the window opens, and so is one whose verdict was computed
    // for other rules or kept before verdicts carried their rules (version 2 of the database).
    QCOMPARE(progress->games().front().verdict, std::optional<double>(lost));
    const QString rules = QString::number(qint64(rulesFingerprint()));
    QCOMPARE(Raw(dbPath(env)).value(QStringLiteral("SELECT verdict_rules FROM games")).toString(), rules);
    for (const QString &change : {QStringLiteral("verdict=NULL"), QStringLiteral("verdict=99, verdict_rules=12345"),
                                  QStringLiteral("verdict=99, verdict_rules=NULL")}) {
        QVERIFY(Raw(dbPath(env)).exec(QStringLiteral("UPDATE games SET ") + change));
        QVERIFY(!env.app->history.gamesOf(QStringLiteral("Anne"))->front().verdict);
        progress->showPlayer(QStringLiteral("Anne"));
        QVERIFY2(!progress->games().front().verdict, qPrintable(change));
        while (progress->studying())
            progress->studyMore();
        QCOMPARE(progress->games().front().verdict, std::optional<double>(lost));
        QCOMPARE(env.app->history.gamesOf(QStringLiteral("Anne"))->front().verdict, std::optional<double>(lost));
        QCOMPARE(Raw(dbPath(env)).value(QStringLiteral("SELECT verdict_rules FROM games")).toString(), rules);
    }
    delete w;
}

void HistoryTest::unreadableMovesAreStudiedWithoutAVerdict()
{
    Played env({QStringLiteral("Anne")});
    playGame(env);
    playGame(env, 1);
    {
        Raw raw(dbPath(env));
        QVERIFY(raw.exec(QStringLiteral("UPDATE games SET moves='x' WHERE id=(SELECT min(id) FROM games)")));
    }
    auto rows = *env.app->history.gamesOf(QStringLiteral("Anne"));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(history::progressOf(rows).studied, 0);
    // The master studies both: the first without a verdict, and it is never waited for again.
    QCOMPARE(env.app->history.fillVerdicts(table(), rows, 10), 2);
    QVERIFY(rows[0].noVerdict && !rows[0].verdict);
    QVERIFY(rows[1].verdict && !rows[1].noVerdict);
    QCOMPARE(history::progressOf(rows).studied, 2);
    rows = *env.app->history.gamesOf(QStringLiteral("Anne"));
    QVERIFY(rows[0].studied() && rows[1].studied());
    QCOMPARE(env.app->history.fillVerdicts(table(), rows, 10), 0);
}

void HistoryTest::progressFigures()
{
    // Ten games: scores 100 to 280 by 20, the bonus in the even ones, a Quinx in three, Mini
    // scratched in one, the master's verdict in the last four.
    std::vector<GameRow> games;
    for (int i = 0; i < 10; ++i)
        games.push_back(scripted(100 + 20 * i, i % 2 == 0 ? 40 : 0, i < 3 ? 50 : 0,
                                 i >= 6 ? std::optional<double>(40 - 5 * i) : std::nullopt, i == 9));
    const history::ProgressFigures f = history::progressOf(games);
    QCOMPARE(f.games, 10);
    QCOMPARE(f.window, 5);
    QCOMPARE(f.scores.front(), 100);
    QCOMPARE(f.average, 190.0);
    QCOMPARE(f.best, 280);
    QCOMPARE(f.worst, 100);
    // The moving average over fewer games at the start, then over five.
    QCOMPARE(f.scoreAverage[0], 100.0);
    QCOMPARE(f.scoreAverage[1], 110.0);
    QCOMPARE(f.scoreAverage[4], 140.0);
    QCOMPARE(f.scoreAverage[9], 240.0);
    // Buckets of 25 points from the worst score's: 100, 120 | 140 | 160 | 180 | 200, 220 | 240 | 260 | 280.
    QCOMPARE(f.bucketWidth, 25);
    QCOMPARE(f.spreadFrom, 100);
    QCOMPARE(f.spread, (std::vector<int>{2, 1, 1, 1, 2, 1, 1, 1}));
    QCOMPARE(f.verdicts, (std::vector<std::pair<int, double>>{{6, 10}, {7, 5}, {8, 0}, {9, -5}}));
    QCOMPARE(f.verdictTrend, (std::vector<double>{10, 7.5, 5, 2.5}));
    QCOMPARE(f.verdictAverage, 2.5);
    QCOMPARE(f.bonusRate, 0.5);
    QCOMPARE(f.quinxRate, 0.3);
    QCOMPARE(f.scratchRate[size_t(number(Category::Quinx) - 1)], 0.7);
    QCOMPARE(f.scratchRate[size_t(number(Category::Mini) - 1)], 0.1);
    QCOMPARE(f.scratchRate[0], 0.0);
    // Thousands of games: a wider average.
    QCOMPARE(history::movingWindow(10000), 50);
    QCOMPARE(history::progressOf({}).games, 0);
}

void HistoryTest::exportSuggestsAFileInTheHomeFolder()
{
    // A typed name never leads the suggested file into another folder.
    Played env({QStringLiteral("../Zoé/x")});
    playGame(env, 0);
    ProgressWindow w(*env.app, env.app->history, env.app->advisor, loadProgressChartModule(), nullptr);
    w.showPlayer(QStringLiteral("../Zoé/x"));
    w.exportCsv();
    QCOMPARE(env.files.offered, QStringList{QDir::home().filePath(QStringLiteral("Quinx-___Zoé_x.csv"))});
}

void HistoryTest::progressWindowShowsTheGames()
{
    Played env({QStringLiteral("Anne"), QStringLiteral("Bob")});
    for (int v = 0; v < 3; ++v)
        playGame(env, v);
    ProgressWindow w(*env.app, env.app->history, env.app->advisor, loadProgressChartModule(), nullptr);
    w.showPlayer(QStringLiteral("Anne"));
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Progression de ANNE"));
    auto *list = w.findChild<QTableView *>(frmProgression::lstParties);
    QCOMPARE(list->model()->rowCount(), 3);
    // The latest game first.
    QCOMPARE(list->model()->index(0, 2).data().toInt(), env.app->game.lastGameRecord().finalScore);
    auto *scores = w.findChild<QChartView *>(frmProgression::picScores);
    QVERIFY(scores);
    auto *series = scores->findChild<QXYSeries *>(frmProgression::serieScores);
    if (!series)
        for (QAbstractSeries *s : scores->chart()->series())
            if (s->objectName() == frmProgression::serieScores)
                series = qobject_cast<QXYSeries *>(s);
    QVERIFY(series);
    QCOMPARE(series->count(), 3);
    QVERIFY(w.findChild<QChartView *>(frmProgression::picRepartition));
    QCOMPARE(w.findChild<QTreeWidget *>(frmProgression::lstTaux)->topLevelItemCount(), 2 + 13);
    QVERIFY(w.findChild<QLabel *>(frmProgression::etiResume)->text().startsWith(QStringLiteral("3 parties, moyenne")));

    // Bob has played nothing yet.
    w.showPlayer(QStringLiteral("Bob"));
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(w.findChild<QLabel *>(frmProgression::picScores)->text(), QStringLiteral("Pas encore de partie."));

    // Anne's games to a CSV file chosen in the dialog: a header and one line per game.
    w.showPlayer(QStringLiteral("Anne"));
    env.files.answer = env.dir.filePath(QStringLiteral("anne.csv"));
    w.exportCsv();
    QCOMPARE(env.files.asked, QStringList{QStringLiteral("Exporter les parties de Anne")});
    QFile csv(env.files.answer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("date;genre;score;")));
    QCOMPARE(lines[0].split(QLatin1Char(';')).size(), 3 + 13 + 2);
    QCOMPARE(lines[1].split(QLatin1Char(';')).value(1), QStringLiteral("Partie"));
    // A cancelled dialog writes nothing.
    env.files.answer.clear();
    w.exportCsv();
    QCOMPARE(env.files.asked.size(), 2);

    // A game that ends while the window is open joins it.
    playGame(env, 5);
    QCOMPARE(list->model()->rowCount(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(list->model()->rowCount(), 4);
    auto *who = w.findChild<QComboBox *>(frmProgression::cboJoueur);
    QCOMPARE(who->count(), 2);
    QCOMPARE(who->currentText(), QStringLiteral("Anne"));
}

void HistoryTest::movesTextRoundTrip()
{
    GameRecord g;
    g.playerName = QStringLiteral("Anne");
    g.finalScore = 42;
    TurnRecord t;
    t.throws.push_back({{}, {1, 2, 3, 4, 5}});
    t.throws.push_back({{true, false, true, false, false}, {1, 6, 3, 6, 6}});
    t.category = Category::Full;
    t.score = 0;
    g.turns.push_back(t);
    g.turns.push_back(TurnRecord{{{{}, {6, 6, 6, 6, 6}}}, Category::Quinx, 50});
    g.turns.push_back(TurnRecord{{{{}, {2, 2, 3, 3, 4}}}, std::nullopt, 0}); // a turn never entered
    const QString text = history::encodeMoves(g);
    QCOMPARE(text, QStringLiteral("0000012345,1010016366=9:0;0000066666=11:50;0000022334"));
    QCOMPARE(history::decodeMoves(text, g.playerName, 42), std::optional<GameRecord>(g));
    for (const QString &bad : {QStringLiteral("00000123"), QStringLiteral("0000012345=14:2"),
                               QStringLiteral("2000012345"), QStringLiteral("0000012347")})
        QVERIFY(!history::decodeMoves(bad, g.playerName, 0));
}

QTEST_MAIN(HistoryTest)
#include "test_history.moc"
