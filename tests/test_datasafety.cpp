// Safety of the data file: writes that fail, changes interrupted at every write, a start without
// the single-instance lock, damaged counts and awkward names. Every case looks at the file's bytes.
// (What the player is told while saving fails, and the faults of whole runs: test_saving.)
#include "players/ui/NomNames.h"
#include "support/Fakes.h"

#include "stats/Ranking.h"
#include "stats/ui/RankingModelView.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <unistd.h>

using namespace quinx;
using namespace quinx::test;

namespace {

enum class Change { GameEnd, NewPlayer, Removal, Reset };

// Three players with their statistics, a best table of three rows and a worst table of two.
struct Roster : Env {
    Roster()
    {
        openData();
        addPlayer(1, QStringLiteral("Anne"), 2451, 12, 312, 98);
        addPlayer(2, QStringLiteral("Bob"), 3900, 20, 290, 120);
        addPlayer(3, QStringLiteral("Chloé"), 291, 3, 120, 80);
        const QList<QPair<QString, int>> best{{"Anne", 312}, {"Bob", 290}, {"Anne", 250}};
        for (int r = 1; r <= 3; ++r)
            setRow(r, best[r - 1].first, best[r - 1].second);
        setRow(11, QStringLiteral("Chloé"), 80);
        setRow(12, QStringLiteral("Anne"), 98);
        app->data.update(2, [](DataRecord &r) { r.settingWord = 3; });
        app->data.update(3, [](DataRecord &r) { r.settingWord = 2; });
    }
    void setRow(int record, const QString &name, int score)
    {
        app->data.update(record, [&](DataRecord &r) {
            r.tableName = name;
            r.tableScore = qint16(score);
        });
    }
    // Everything before the change itself: for a game end, twelve of its thirteen turns.
    void prepare(Change c)
    {
        if (c != Change::GameEnd)
            return;
        startGame(2);
        for (int cat = 1; cat <= 12; ++cat)
            playTurn({2, 2, 2, 3, 3}, Category(cat));
    }
    void carryOut(Change c)
    {
        switch (c) {
        case Change::GameEnd: playTurn({2, 2, 2, 3, 3}, Category(13)); break;
        case Change::NewPlayer:
            app->players.inscTextChanged(QStringLiteral("Zoé"));
            app->players.clickOK();
            break;
        case Change::Removal:
            app->s.currentPlayerRecord = 3;
            app->s.selectedSlot = 1;
            app->players.retireJoueur();
            break;
        case Change::Reset: app->players.remiseAZero(); break;
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Change)

class DataSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void interruptedAtEveryWrite_data();
    void interruptedAtEveryWrite();
    void failedWriteStaysPending_data();
    void failedWriteStaysPending();
    void startWithoutTheLock_data();
    void startWithoutTheLock();
    void newPlayerNeverTakesANamedRecord_data();
    void newPlayerNeverTakesANamedRecord();
    void names_data();
    void names();
    void hugeTotals();
};

void DataSafetyTest::interruptedAtEveryWrite_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("game end") << Change::GameEnd;
    QTest::newRow("new player") << Change::NewPlayer;
    QTest::newRow("removal") << Change::Removal;
    QTest::newRow("reset") << Change::Reset;
}

void DataSafetyTest::interruptedAtEveryWrite()
{
    QFETCH(Change, change);
    // The change carried out whole: the file after it, and how many steps reach the disk.
    int steps = 0;
    QByteArray before, after;
    {
        Roster ref;
        ref.prepare(change);
        before = ref.dataBytes();
        ref.app->data.writeGate = [&steps](DataFile::WriteStep) { return ++steps > 0; };
        ref.carryOut(change);
        after = ref.dataBytes();
    }
    QVERIFY(after != before);
    QVERIFY(steps >= 1);
    // Stopped after the k-th step, as a crash or a full disk would stop it: the file is the one
    // before or the one after, never a mix.
    for (int k = 0; k <= steps; ++k) {
        Roster r;
        r.prepare(change);
        QCOMPARE(r.dataBytes(), before);
        int left = k;
        r.app->data.writeGate = [&left](DataFile::WriteStep) { return left-- > 0; };
        r.carryOut(change);
        const QByteArray bytes = r.dataBytes();
        QVERIFY2(bytes == before || bytes == after,
                 qPrintable(QStringLiteral("stopped after %1 of %2").arg(k).arg(steps)));
        if (k == 0)
            QCOMPARE(bytes, before);
        if (k == steps)
            QCOMPARE(bytes, after);
        // Nothing is left beside the data file.
        QCOMPARE(QDir(r.app->s.dataFolder).entryList(QDir::Files), QStringList{DataFile::fileName()});
    }
}

void DataSafetyTest::failedWriteStaysPending_data()
{
    QTest::addColumn<bool>("sizeLimit"); // a real file size limit, or the gate refusing the writes
    QTest::newRow("file size limit") << true;
    QTest::newRow("refused writes") << false;
}

void DataSafetyTest::failedWriteStaysPending()
{
    QFETCH(bool, sizeLimit);
    // The file that the same changes give on a disk that never lacked room.
    const auto changes = [](Roster &x) {
        x.app->data.writeRecord(15, DataRecord{});
        x.app->data.update(4, [](DataRecord &y) { y.quinxCount = 77; });
        x.carryOut(Change::GameEnd);
    };
    QByteArray expectedEnd;
    {
        Roster ref;
        ref.prepare(Change::GameEnd);
        changes(ref);
        ref.app->data.update(2, [](DataRecord &y) { y.quinxCount = 5; });
        expectedEnd = ref.dataBytes();
    }
    Roster r;
    r.prepare(Change::GameEnd);
    const QByteArray before = r.dataBytes();
    {
        FileSizeLimit limit(sizeLimit ? 100 : RLIM_INFINITY);
        QVERIFY(!sizeLimit || limit.ok);
        bool full = true;
        if (!sizeLimit)
            r.app->data.writeGate = [&full](DataFile::WriteStep) { return !full; };
        // A record past the end, a record inside the file and a whole game end: none gets in, and
        // none is lost.
        QVERIFY(!r.app->data.writeRecord(15, DataRecord{}));
        r.app->data.update(4, [](DataRecord &x) { x.quinxCount = 77; });
        r.carryOut(Change::GameEnd);
        QCOMPARE(r.dataBytes(), before);
        QCOMPARE(r.app->data.saveStatus().problem, SaveProblem::DiskFull);
        QVERIFY(r.app->data.hasPending());
        limit.lift();
        full = false;
        r.app->data.writeGate = nullptr;
    }
    QCOMPARE(r.app->s.seriesCount, 1); // the game went on
    QCOMPARE(r.app->data.readRecord(4).quinxCount, qint16(77));
    // Room again: the next change puts everything in place at once, as on a disk that never
    // lacked room; nothing is written twice or at a wrong place.
    r.app->data.update(2, [](DataRecord &y) { y.quinxCount = 5; });
    QCOMPARE(r.dataBytes(), expectedEnd);
    QVERIFY(!r.app->data.hasPending());
    QCOMPARE(QDir(r.app->s.dataFolder).entryList(QDir::Files), QStringList{DataFile::fileName()});
}

void DataSafetyTest::startWithoutTheLock_data()
{
    // Else a folder stands where the lock file would go: the game runs and saves as ever.
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("read-only folder with a file") << true << true;
    QTest::newRow("read-only folder without a file") << true << false;
    QTest::newRow("lock unusable, with a file") << false << true;
    QTest::newRow("lock unusable, without a file") << false << false;
}

void DataSafetyTest::startWithoutTheLock()
{
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, withFile);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    Roster setup;
    const QString folder = setup.app->s.dataFolder;
    setup.app->data.close();
    if (!withFile)
        QFile::remove(setup.dataPath());
    const QByteArray before = setup.dataBytes();
    // The same folder, started as the program starts.
    Env env;
    env.folders.appData = setup.dir.path();
    if (readOnlyFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    else
        QDir().mkpath(folder + Players::lockName());
    QVERIFY(env.app->players.startProgram());
    QCOMPARE(env.app->s.dataFolder, folder);
    QVERIFY(!env.msg.titles().contains(QStringLiteral("Allo Houston...")));
    // The roster is shown from the file; in a read-only folder nothing is ever written.
    QCOMPARE(env.app->players.nom.text(frmNom::cmdNom(1)), withFile ? QStringLiteral("Anne") : QString());
    if (withFile) {
        env.app->players.clickNom(2);
        for (int cat = 1; cat <= 13; ++cat)
            env.playTurn({6, 6, 6, 6, 6}, Category(cat));
        QCOMPARE(env.app->s.seriesCount, 1);
        env.app->shell.toggleSound();
        env.app->players.newPlayerCommand();
        env.app->players.inscTextChanged(QStringLiteral("Zoé"));
        env.app->players.clickOK();
    }
    env.app->players.remiseAZero();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!readOnlyFolder) {
        // A lock that cannot be written does not stop the saving: the reset went in.
        QCOMPARE(setup.dataBytes().size(), 170);
        return;
    }
    QCOMPARE(setup.dataBytes(), before);
    QCOMPARE(QFile::exists(setup.dataPath()), withFile);
}

void DataSafetyTest::newPlayerNeverTakesANamedRecord_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("negative count") << -1;
    QTest::newRow("count of zero") << 0;
    QTest::newRow("count below the named records") << 1;
    QTest::newRow("count above eight") << 9;
}

void DataSafetyTest::newPlayerNeverTakesANamedRecord()
{
    QFETCH(int, count);
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 400, 2, 250, 150);
    env.addPlayer(2, QStringLiteral("Bob"), 300, 2, 200, 100);
    env.app->data.update(1, [count](DataRecord &r) { r.settingWord = qint16(count); });
    const QByteArray before = env.dataBytes();
    env.app->players.inscTextChanged(QStringLiteral("Zoé"));
    env.app->players.clickOK();
    QCOMPARE(env.dataBytes(), before);
}

void DataSafetyTest::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused, nothing written
    QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cdef") << QString();
    QTest::newRow("line feed") << QStringLiteral("Ab\ncd") << QString();
    QTest::newRow("carriage return") << QStringLiteral("Ab\rcd") << QString();
    QTest::newRow("tab") << QStringLiteral("Ab\tcd") << QString();
    QTest::newRow("escape") << QStringLiteral("Ab\x1B"
                                              "cd")
                            << QString();
    QTest::newRow("delete") << QStringLiteral("Abc\x7F") << QString();
    // The C1 controls, even the five that Windows-1252 keeps as themselves: invisible in a name.
    for (const char16_t c1 : {0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x9F})
        QTest::addRow("U+%04X", unsigned(c1)) << QStringLiteral("Ab") + QChar(c1) + QStringLiteral("cd") << QString();
    // An accent typed or pasted as a combining mark is composed into the accented letter.
    QTest::newRow("decomposed accent") << QStringLiteral("zoe\u0301") << QStringLiteral("Zo\u00E9");
    QTest::newRow("decomposed capital") << QStringLiteral("E\u0301lodie") << QStringLiteral("\u00C9lodie");
    QTest::newRow("semicolon") << QStringLiteral("jo;12") << QStringLiteral("Jo;12");
    QTest::newRow("ampersand") << QStringLiteral("tom&jerry") << QStringLiteral("Tom&jerry");
}

void DataSafetyTest::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(DataRecord::isStorable(typed.normalized(QString::NormalizationForm_C)), !stored.isEmpty());
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Ab"));
    const QByteArray before = env.dataBytes();
    env.app->players.inscTextChanged(typed);
    env.app->players.clickOK();
    if (stored.isEmpty()) {
        QCOMPARE(env.dataBytes(), before);
        return;
    }
    QCOMPARE(env.app->data.readRecord(2).playerName, stored);
    QCOMPARE(env.dataBytes().mid(DataRecord::Size, 9), DataRecord::encodeName(stored));
    QCOMPARE(env.app->data.playerCountInFile(), 2);
    // It reads back as typed and is a name of its own for the duplicate check.
    env.app->players.inscTextChanged(typed);
    env.app->players.clickOK();
    QCOMPARE(env.app->data.playerCountInFile(), 2);
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Pas de chance ") + stored + QStringLiteral("..."));
}

void DataSafetyTest::hugeTotals()
{
    // Damaged totals near the limit of their 32 bits: summed in 64 bits, held at the limit when
    // written back.
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 2147483600, 2, 300, 100);
    env.addPlayer(2, QStringLiteral("Bob"), 2147483000, 1, 250, 250);
    RankingModelView view;
    Ranking ranking(*env.app, view);
    ranking.open();
    QCOMPARE(ranking.state().totalPoints, Q_INT64_C(4294966600));
    QCOMPARE(ranking.state().totalGames, Q_INT64_C(3));
    env.startGame(1);
    for (int cat = 1; cat <= 13; ++cat)
        env.playTurn({6, 6, 6, 5, 5}, Category(cat));
    const DataRecord r = env.app->data.readRecord(1);
    QCOMPARE(r.totalPoints, qint32(2147483647));
    QCOMPARE(r.gamesPlayed, qint16(3));
}

QTEST_GUILESS_MAIN(DataSafetyTest)
#include "test_datasafety.moc"
