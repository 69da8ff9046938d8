// The data file and the history database as one truth: every fault of the table below is injected
// into the game's own flows, on the real data file and the real SQLite file, and after the next
// start the history's figures of each roster player (ordinary games: count, total, best, worst)
// must equal the data file's. Each row also says what the saving line and the box at quit said.
// Beside it: a copy of the game never commits over a data file another copy changed, a data file
// larger than the format is read as damaged without being loaded, and a single copy per data
// folder whatever the folder lets be written.
#include "engine/ui/MainNames.h"
#include "history/History.h"
#include "platform/InstanceGuard.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <unistd.h>

using namespace quinx;
using namespace quinx::test;

namespace {

const QString kSaved = QStringLiteral("Tout est de nouveau enregistré.");
const QString kLocked = QStringLiteral("Un autre programme tient l'historique : l'historique de tes parties n'est pas "
                                       "encore à jour. Le jeu réessaie tout seul.");
const QString kBothFull = QStringLiteral("Le disque est plein : tes scores et l'historique de tes parties ne sont pas "
                                         "encore enregistrés. Le jeu réessaie tout seul.");
const QString kHistoryReadOnly = QStringLiteral("Le dossier des scores est en lecture seule : l'historique de tes "
                                                "parties n'est pas encore à jour. Le jeu réessaie tout seul.");
const QString kChanged = QStringLiteral("Le fichier des scores a été changé par un autre programme : pour ne pas "
                                        "l'écraser, tes derniers scores ne sont pas enregistrés.");

// A plain connection to the database, as another program (or the sqlite3 client) has it.
struct Raw {
    explicit Raw(const QString &path, const QString &name = QStringLiteral("raw")) : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Raw() { QSqlDatabase::removeDatabase(m_name); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql);
    }
    QString m_name;
};

// The immutable flag, taken off whatever happens (permissions do not bind the superuser).
struct Immutable {
    QString path;
    bool set(const QString &p)
    {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), p}) != 0)
            return false;
        path = p;
        return true;
    }
    void clear()
    {
        if (!path.isEmpty())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        path.clear();
    }
    ~Immutable() { clear(); }
};

// The current player's whole game: each turn a throw, two dice kept, a second throw, an entry.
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

// Nothing more reaches either disk from here on, as when the process is killed.
void crash(Env &env)
{
    env.app->data.writeGate = [](DataFile::WriteStep) { return false; };
    env.app->history.writeGate = [] { return false; };
}

// A new player through the new-player window.
void enrol(Env &env, const QString &name)
{
    env.app->players.inscTextChanged(name);
    env.app->players.clickOK();
}

// Each roster player's ordinary games as the history holds them equal the data file's figures.
void agree(Env &env)
{
    QVERIFY(env.app->history.readable());
    const QList<PlayerStats> roster = env.app->data.roster();
    for (const PlayerStats &p : roster) {
        const auto facts = env.app->history.factsOf(p.playerName);
        QVERIFY2(facts, qPrintable(p.playerName));
        const history::HistoryFacts want{p.gamesPlayed, p.totalPoints, p.bestScore, p.worstScore};
        QVERIFY2(*facts == want, qPrintable(QStringLiteral("%1: history %2 games, %3 points, best %4, worst %5; "
                                                           "data file %6, %7, %8, %9")
                                                .arg(p.playerName)
                                                .arg(facts->games)
                                                .arg(facts->total)
                                                .arg(facts->best)
                                                .arg(facts->worst)
                                                .arg(want.games)
                                                .arg(want.total)
                                                .arg(want.best)
                                                .arg(want.worst)));
    }
}

QString line(Env &env) { return env.app->main.text(frmMain::etiSauvegarde); }

enum class Fault {
    Crash,                   // stopped at a step of a change (the row's `point`)
    LockedAtGameEnd,         // another program holds a write transaction through a game end
    LockedAtQuit,            // ... until the box at quit, which waits for it
    FullAtGameEnd,           // the file size limit reached by both stores at a game end
    FullAtFirstStart,        // no room at the very first start: neither store can be made
    DatabaseDeleted,         // the database deleted under the running game
    DatabaseReplaced,        // another database (an older copy) put in its place
    DatabaseDamaged,         // the database is not one any more
    DatabaseReadOnly,        // the database cannot be written
    ResetBeforeGameWindow,   // the reset in the selection window, then quit before the history opens
    RemovalBeforeGameWindow, // a removal in the selection window, then killed
};

// What the crash interrupts.
enum class Change { GameEnd, Removal, Reset, NewPlayer };

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(StorePoint)

class TwoStoresTest : public QObject {
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void neverOverwritesAFileChangedOnDisk();
    void oversizedDataFileIsDamaged();
    void oneCopyPerDataFolder_data();
    void oneCopyPerDataFolder();
};

void TwoStoresTest::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Change>("change");
    QTest::addColumn<StorePoint>("point");
    QTest::addColumn<QString>("lineAfterFault"); // the saving line once the fault has struck
    QTest::addColumn<QString>("quitBox");        // what the box at quit names (empty: no box)

    using P = StorePoint;
    const struct {
        const char *name;
        Change change;
        P point;
    } crashes[] = {
        {"crash: game end, before anything", Change::GameEnd, P::GameEndStart},
        {"crash: game end, the history written, not the data file", Change::GameEnd, P::GameEndHistoryWritten},
        {"crash: game end, both written", Change::GameEnd, P::GameEndDataCommitted},
        {"crash: removal, before anything", Change::Removal, P::RemovalStart},
        {"crash: removal, the data file committed, not the history", Change::Removal, P::RemovalDataCommitted},
        {"crash: removal, both done", Change::Removal, P::RemovalHistoryDone},
        {"crash: reset, before anything", Change::Reset, P::ResetStart},
        {"crash: reset, the data file committed, not the history", Change::Reset, P::ResetDataCommitted},
        {"crash: reset, both done", Change::Reset, P::ResetHistoryDone},
        {"crash: new player of an old name, before anything", Change::NewPlayer, P::NewPlayerStart},
        {"crash: new player of an old name, the data file committed", Change::NewPlayer, P::NewPlayerDataCommitted},
        {"crash: new player of an old name, both done", Change::NewPlayer, P::NewPlayerHistoryDone},
    };
    for (const auto &c : crashes)
        QTest::newRow(c.name) << Fault::Crash << c.change << c.point << QString() << QString();

    const auto row = [](const char *name, Fault f, const QString &lineAfter, const QString &box) {
        QTest::newRow(name) << f << Change::GameEnd << P::GameEndStart << lineAfter << box;
    };
    row("a write transaction held through a game end", Fault::LockedAtGameEnd, kLocked, QString());
    row("a write transaction held until the quit", Fault::LockedAtQuit, kLocked,
        QStringLiteral("L'historique de tes parties n'a pas pu garder la dernière partie : un autre programme tient "
                       "l'historique."));
    row("the file size limit at a game end", Fault::FullAtGameEnd, kBothFull,
        QStringLiteral("Le jeu n'a pas pu enregistrer la dernière partie terminée : le disque est plein.\r\n"
                       "L'historique de tes parties n'a pas pu garder la dernière partie : le disque est plein."));
    row("no room at the first start", Fault::FullAtFirstStart, kBothFull, QString());
    row("the database deleted", Fault::DatabaseDeleted, QString(), QString());
    row("the database replaced by an older copy", Fault::DatabaseReplaced, QString(), QString());
    row("the database damaged", Fault::DatabaseDamaged, QString(), QString());
    row("the database read-only", Fault::DatabaseReadOnly, kHistoryReadOnly, QString());
    row("a reset before the game window, then quit", Fault::ResetBeforeGameWindow, QString(), QString());
    row("a removal before the game window, then killed", Fault::RemovalBeforeGameWindow, QString(), QString());
}

void TwoStoresTest::faults()
{
    QFETCH(Fault, fault);
    QFETCH(Change, change);
    QFETCH(StorePoint, point);
    QFETCH(QString, lineAfterFault);
    QFETCH(QString, quitBox);

    Env env;
    const QString db = env.app->s.dataFolder + history::databaseName();
    const QString anne = QStringLiteral("Anne");
    Immutable immutable;
    std::unique_ptr<FileSizeLimit> limit;

    // Anne and Bob have played, both stores agree.
    const auto played = [&] {
        env.startWith({anne, QStringLiteral("Bob")});
        env.app->history.open();
        playGame(env);
        env.startGame(2);
        playGame(env, 1);
        env.startGame(1);
        playGame(env, 2);
        QCOMPARE(line(env), QString());
        QVERIFY(env.app->history.kept());
    };
    if (fault != Fault::FullAtFirstStart && fault != Fault::DatabaseDamaged) {
        played();
        if (QTest::currentTestFailed())
            return;
    }

    switch (fault) {
    case Fault::Crash:
        env.app->atStorePoint = [&](StorePoint p) {
            if (p == point)
                crash(env);
        };
        switch (change) {
        case Change::GameEnd: playGame(env, 3); break;
        case Change::Removal:
            env.app->s.selectedSlot = 1;
            env.app->players.retireJoueur();
            break;
        case Change::Reset: env.app->players.remiseAZero(); break;
        case Change::NewPlayer: {
            // Anne was removed in a run whose history was never written, and the game was killed...
            env.app->history.writeGate = [] { return false; };
            env.app->s.selectedSlot = 1;
            env.app->players.retireJoueur();
            env.restart();
            // ... and a new Anne joins before the history opens.
            env.app->atStorePoint = [&](StorePoint p) {
                if (p == point)
                    crash(env);
            };
            enrol(env, anne);
            break;
        }
        }
        break;
    case Fault::LockedAtGameEnd: {
        Raw holder(db);
        QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        QCOMPARE(env.app->history.pendingCount(), 1);
        QVERIFY(!env.app->data.hasPending());
        // Reading still works: "Progression" stays offered.
        QVERIFY(env.app->history.readable());
        QVERIFY(env.app->availabilityState().historyKept);
        QVERIFY(env.app->saving.retrying());
        env.app->saving.retry(); // still held: nothing changes on screen
        QCOMPARE(line(env), lineAfterFault);
        holder.exec(QStringLiteral("ROLLBACK"));
        env.app->saving.retry();
        QCOMPARE(line(env), kSaved);
        QVERIFY(!env.app->saving.retrying());
        break;
    }
    case Fault::LockedAtQuit: {
        auto holder = std::make_unique<Raw>(db);
        QVERIFY(holder->exec(QStringLiteral("BEGIN IMMEDIATE")));
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        // The holder lets go while the box is up; the player asks to try again.
        env.msg.whileOpen = [&] { holder.reset(); };
        env.msg.answers = {true};
        const qsizetype before = env.msg.boxes.size();
        env.app->saving.beforeQuit();
        env.msg.whileOpen = nullptr;
        QCOMPARE(env.msg.boxes.size(), before + 1);
        QVERIFY2(env.msg.boxes.last().text.startsWith(quitBox), qPrintable(env.msg.boxes.last().text));
        QVERIFY(env.app->history.kept());
        break;
    }
    case Fault::FullAtGameEnd: {
        limit = std::make_unique<FileSizeLimit>(200);
        QVERIFY(limit->ok);
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        // Room comes back while the box at quit is up.
        env.msg.whileOpen = [&] { limit.reset(); };
        env.msg.answers = {true};
        const qsizetype before = env.msg.boxes.size();
        env.app->saving.beforeQuit();
        env.msg.whileOpen = nullptr;
        QCOMPARE(env.msg.boxes.size(), before + 1);
        QVERIFY2(env.msg.boxes.last().text.startsWith(quitBox), qPrintable(env.msg.boxes.last().text));
        QCOMPARE(line(env), kSaved);
        break;
    }
    case Fault::FullAtFirstStart:
        limit = std::make_unique<FileSizeLimit>(0);
        QVERIFY(limit->ok);
        env.openData();
        env.app->history.open();
        QVERIFY(!env.app->history.readable());
        enrol(env, anne);
        playGame(env);
        QCOMPARE(line(env), lineAfterFault);
        QVERIFY(!env.app->availabilityState().historyKept);
        limit.reset();
        env.app->saving.retry();
        QCOMPARE(line(env), kSaved);
        QVERIFY(env.app->history.kept());
        break;
    case Fault::DatabaseDeleted:
        QVERIFY(QFile::remove(db));
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        QVERIFY(QFileInfo::exists(db));
        break;
    case Fault::DatabaseReplaced: {
        // An older copy of the database, with a game the data file never took, put in its place.
        const QString copy = env.dir.path() + QStringLiteral("/copy.sqlite");
        {
            Raw raw(db);
            QVERIFY(raw.exec(QStringLiteral("VACUUM INTO '%1'").arg(copy)));
        }
        playGame(env, 4);
        {
            Raw older(copy, QStringLiteral("older"));
            QVERIFY(older.exec(QStringLiteral("INSERT INTO games(player_id, player_name, played_at, kind, score, "
                                              "bonus, moves, data_games, data_total) SELECT id, name, "
                                              "'2020-01-01T00:00:00Z', 'partie', 384, 0, '', 99, 9999 FROM players "
                                              "WHERE name='Anne'")));
        }
        QVERIFY(QFile::remove(db));
        QVERIFY(QFile::rename(copy, db));
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        break;
    }
    case Fault::DatabaseDamaged: {
        env.startWith({anne, QStringLiteral("Bob")});
        {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("SQLite format 3").append(4096, '\x5a'));
        }
        env.app->history.open();
        QVERIFY(env.app->history.readable());
        // Moved aside with the date in its name, and the player told where.
        const QStringList aside = QDir(env.app->s.dataFolder)
                                      .entryList({QStringLiteral("quinx-historique-abime-%1-*.sqlite")
                                                      .arg(QDate::currentDate().toString(Qt::ISODate))});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(env.msg.boxes.size(), 1);
        QVERIFY(env.msg.boxes[0].text.contains(QDir::toNativeSeparators(env.app->s.dataFolder + aside[0])));
        QCOMPARE(QFile(env.app->s.dataFolder + aside[0]).size(), 4096 + 15);
        playGame(env);
        env.startGame(2);
        playGame(env, 1);
        QCOMPARE(line(env), lineAfterFault);
        break;
    }
    case Fault::DatabaseReadOnly: {
        env.restart();
        if (geteuid() == 0 ? !immutable.set(db) : !QFile::setPermissions(db, QFile::ReadOwner))
            QSKIP("the database cannot be made read-only here");
        env.app->history.open();
        env.startGame(1);
        playGame(env, 3);
        QCOMPARE(line(env), lineAfterFault);
        QVERIFY(env.app->history.readable());
        QCOMPARE(env.app->history.gamesOf(anne)->size(), size_t(2));
        immutable.clear();
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        env.app->saving.retry();
        QCOMPARE(line(env), kSaved);
        break;
    }
    case Fault::ResetBeforeGameWindow:
        env.restart(); // the history is not open before the game window
        env.app->players.remiseAZero();
        QVERIFY(env.app->players.resetDone);
        QCOMPARE(env.app->history.state(), history::HistoryState::NotOpened);
        env.app->saving.beforeQuit();
        QCOMPARE(env.msg.boxes.size(), 2); // the reset's two questions, and no box at quit
        env.app->saving.lastAttempt();
        break;
    case Fault::RemovalBeforeGameWindow:
        env.restart();
        env.app->s.selectedSlot = 1;
        env.app->players.retireJoueur();
        break;
    }
    if (QTest::currentTestFailed())
        return;
    if (fault != Fault::LockedAtQuit && fault != Fault::FullAtGameEnd) {
        // At quit nothing is lost: no box.
        const qsizetype boxes = env.msg.boxes.size();
        if (fault != Fault::Crash)
            env.app->saving.beforeQuit();
        QCOMPARE(env.msg.boxes.size(), boxes);
    }

    // The next start: nothing to say, and both stores agree.
    limit.reset();
    env.restart();
    env.app->history.open();
    QCOMPARE(line(env), QString());
    agree(env);
    // A new player under Anne's name starts with no past.
    const QList<PlayerStats> roster = env.app->data.roster();
    if (std::none_of(roster.begin(), roster.end(), [&](const PlayerStats &p) { return p.playerName == anne; })) {
        enrol(env, anne);
        const int slot = env.app->s.currentPlayerRecord;
        QCOMPARE(env.app->history.gamesOf(anne)->size(), size_t(0));
        playGame(env, 5);
        QCOMPARE(env.app->data.player(slot).gamesPlayed, 1);
        QCOMPARE(env.app->history.gamesOf(anne)->size(), size_t(1));
    }
    agree(env);
    env.app->saving.beforeQuit();
    for (const Box &b : env.msg.boxes)
        QVERIFY2(!b.title.contains(QStringLiteral("Scores non enregistrés")), qPrintable(b.text));
}

void TwoStoresTest::neverOverwritesAFileChangedOnDisk()
{
    // Two copies on one data file (the second let in by an older version of the game): the second
    // adds a player; the first's next commit must not put its own image over it.
    Env env;
    env.startWith({QStringLiteral("Anne")});
    DataFile other;
    other.open(env.dataPath());
    other.addPlayer(2, QStringLiteral("Bob"));
    QVERIFY(!other.hasPending());
    const QByteArray theirs = env.dataBytes();

    enrol(env, QStringLiteral("Zoé"));
    QVERIFY(env.app->data.hasPending());
    QCOMPARE(env.app->data.saveStatus().problem, SaveProblem::ChangedOnDisk);
    QCOMPARE(env.dataBytes(), theirs);
    QCOMPARE(line(env), kChanged);
    env.app->saving.retry();
    QCOMPARE(env.dataBytes(), theirs);

    env.msg.answers = {false};
    env.app->saving.beforeQuit();
    QCOMPARE(env.msg.boxes.size(), 1);
    QVERIFY2(env.msg.boxes[0].text.startsWith(QStringLiteral(
                 "Le jeu n'a pas pu enregistrer le nouveau joueur Zoé : le fichier des scores a été changé par un "
                 "autre programme.")),
             qPrintable(env.msg.boxes[0].text));
    QCOMPARE(env.dataBytes(), theirs);

    // A file merely touched, or written again with the same bytes, is still this copy's.
    Env same;
    same.startWith({QStringLiteral("Anne")});
    const QByteArray before = same.dataBytes();
    {
        QFile f(same.dataPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    same.app->data.setSoundOn(false);
    QVERIFY(!same.app->data.hasPending());
}

void TwoStoresTest::oversizedDataFileIsDamaged()
{
    Env env;
    QByteArray big(8 * 1024 * 1024, '\x07');
    env.writeDataFile(big);
    env.app->players.setUp();
    QVERIFY(env.app->data.oversized());
    QVERIFY(!env.app->data.readWhole());
    // Told as a damaged file: the warning of a changed file.
    QCOMPARE(env.msg.boxes.size(), 1);
    QVERIFY(env.msg.boxes[0].text.contains(QStringLiteral("QUINX.QXZ")));
    QCOMPARE(env.dataBytes().size(), big.size()); // nothing written yet
    // The reset writes the file anew, as the format holds it.
    env.app->players.remiseAZero();
    QCOMPARE(env.dataBytes().size(), qsizetype(5 * DataRecord::Size));
    QVERIFY(!env.app->data.oversized());
}

void TwoStoresTest::oneCopyPerDataFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("a full data folder") << "full";
    QTest::newRow("a read-only data folder") << "read-only";
}

void TwoStoresTest::oneCopyPerDataFolder()
{
    QFETCH(QString, folder);
    const QString exe = qEnvironmentVariable("QUINX_BUILD_DIR") + QStringLiteral("/quinx");
    if (!QFileInfo(exe).isExecutable())
        QSKIP("the program is not built");
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/Quinx");
    QVERIFY(QDir().mkpath(data));
    {
        // A data file of an earlier run, with a player.
        DataFile d;
        d.openOrCreate(data + QStringLiteral("/quinx.qxz"));
        d.addPlayer(1, QStringLiteral("Anne"));
    }
    Immutable immutable;
    QString shell = QStringLiteral("exec \"$0\"");
    if (folder == QLatin1String("full")) {
        shell = QStringLiteral("ulimit -f 0 && exec \"$0\""); // not a byte more in any file
    } else if (geteuid() == 0 ? !immutable.set(data)
                              : !QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner)) {
        QSKIP("the folder cannot be made read-only here");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const auto start = [&](QProcess &p) {
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shell, exe});
        return p.waitForStarted();
    };
    // The name held, as the system lists it (looking never takes it).
    const auto heldElsewhere = [&] {
        QFile sockets(QStringLiteral("/proc/net/unix"));
        return sockets.open(QIODevice::ReadOnly)
               && sockets.readAll().contains("@" + InstanceGuard::nameFor(data + QLatin1Char('/')).toLatin1());
    };

    QProcess first;
    QVERIFY(start(first));
    QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(), 15000);
    // The second copy stops at its refusal box and never holds the folder.
    QProcess second;
    QVERIFY(start(second));
    QTest::qWait(1500);
    QCOMPARE(second.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished());
    QTest::qWait(200);
    QVERIFY(!heldElsewhere());
    QCOMPARE(second.state(), QProcess::Running);
    second.kill();
    QVERIFY(second.waitForFinished());
    immutable.clear();
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TwoStoresTest)
#include "test_twostores.moc"
