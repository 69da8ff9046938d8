// The data file: records byte for byte, names in Windows-1252, creation, reset, damaged files.
#include "engine/ui/MainNames.h"
#include "support/Fakes.h"

#include <QFile>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

// Tests DataFile, a file of 34-byte records where record n starts at byte (n − 1) × 34. Each
// record holds a nine-byte player name, four counters, a quinx count, a nine-byte table name with
// its score, and a setting word at byte 32. The tests show that the setting words of records 1 to
// 5 hold the roster size, the sizes of the best and worst tables, the sound switch and the
// suggestions switch. Players sit in records 1 to 8, best rows start at record 1 and worst rows at
// record 11. Env writes raw bytes and reads them back with dataBytes, so each write is checked
// byte by byte. The last tests feed damaged or unreachable files and expect a whole game to be
// played anyway.
class DataFileTest : public QObject {
    Q_OBJECT
private slots:
    void newFileIs306Bytes();
    void resetFileIs170Bytes();
    void names_data();
    void names();
    void recordLayout();
    void beyondTheEnd();
    void changingOneFieldKeepsTheRest();
    void switchesRewriteTheirSettingWordOnly();
    void switchMarksFollowTheSession();
    void rosterQueries();
    void typedReads();
    void typedWritesAreByteExact();
    void gameEndIsOneChange();
    void damagedFiles_data();
    void damagedFiles();
    void unwritableFolderKeepsTheGameGoing();
};

// openOrCreate returns true only when it has just created the file, as the second call shows.
void DataFileTest::newFileIs306Bytes()
{
    Env env;
    QVERIFY(env.app->data.openOrCreate(env.dataPath()));
    const QByteArray b = env.dataBytes();
    // 306 bytes are nine records. The two 1 bytes sit at 3 × 34 + 32 and 4 × 34 + 32, the setting
    // words of records 4 and 5: sound and suggestions both on.
    QCOMPARE(b.size(), 306);
    for (int i = 0; i < b.size(); ++i)
        QCOMPARE(int(quint8(b[i])), (i == 134 || i == 168) ? 1 : 0);
    // Opening it again writes nothing.
    QVERIFY(!env.app->data.openOrCreate(env.dataPath()));
    QCOMPARE(env.dataBytes(), b);
}

void DataFileTest::resetFileIs170Bytes()
{
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 400, 2, 250, 150);
    env.app->data.writeRecord(15, DataRecord{});
    // The player and record 15 both go. Five records, 170 bytes, are left, equal to the first five
    // of a new file, so both switches are back at 1.
    env.app->data.rewriteForReset();
    const QByteArray b = env.dataBytes();
    QCOMPARE(b.size(), 170);
    QByteArray fresh(306, '\0');
    fresh[134] = 1;
    fresh[168] = 1;
    QCOMPARE(b, fresh.left(170));
}

void DataFileTest::names_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("name");
    // decodeName trims spaces on both sides, stops at the first zero byte and reads Windows-1252,
    // so 0xE9, 0xC9 and 0x80 become é, É and €.
    QTest::newRow("zeros") << QByteArray(9, '\0') << QString();
    QTest::newRow("spaces") << QByteArray(9, ' ') << QString();
    QTest::newRow("padded Anne") << QByteArray("  Anne   ") << QStringLiteral("Anne");
    QTest::newRow("cut at zero") << QByteArray("Bob\0xyz  ", 9) << QStringLiteral("Bob");
    QTest::newRow("Zoé") << QByteArray("Zo\xE9      ") << QStringLiteral("Zoé");
    QTest::newRow("Élodie") << QByteArray("\xC9lodie   ") << QStringLiteral("Élodie");
    QTest::newRow("euro") << QByteArray("\x80uro-Max ") << QStringLiteral("€uro-Max");
}

void DataFileTest::names()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    QCOMPARE(DataRecord::decodeName(field.constData()), name);
    // Written back: padded with spaces to nine bytes.
    if (!name.isEmpty() && !field.startsWith(' ') && !field.contains('\0'))
        QCOMPARE(DataRecord::encodeName(name), field);
}

void DataFileTest::recordLayout()
{
    // Integers are little-endian, with two's complement for negatives: 0x01020304 is written 04 03
    // 02 01, 384 as 80 01, −2 as FE FF and 250 as FA 00. The names sit at bytes 0 and 21.
    DataRecord r;
    r.playerName = QStringLiteral("Zoé");
    r.totalPoints = 0x01020304;
    r.gamesPlayed = 0x0506;
    r.bestScore = 384;
    r.worstScore = -2;
    r.quinxCount = 7;
    r.tableName = QStringLiteral("Anne");
    r.tableScore = 250;
    r.settingWord = 1;
    const QByteArray b = r.toBytes();
    QCOMPARE(b.size(), 34);
    QCOMPARE(b.left(9), QByteArray("Zo\xE9      "));
    QCOMPARE(b.mid(9, 4), QByteArray("\x04\x03\x02\x01"));
    QCOMPARE(b.mid(13, 2), QByteArray("\x06\x05"));
    QCOMPARE(b.mid(15, 2), QByteArray("\x80\x01"));
    QCOMPARE(b.mid(17, 2), QByteArray("\xFE\xFF"));
    QCOMPARE(b.mid(19, 2), QByteArray("\x07\x00", 2));
    QCOMPARE(b.mid(21, 9), QByteArray("Anne     "));
    QCOMPARE(b.mid(30, 2), QByteArray("\xFA\x00", 2));
    QCOMPARE(b.mid(32, 2), QByteArray("\x01\x00", 2));
    const DataRecord back = DataRecord::fromBytes(b);
    QCOMPARE(back.worstScore, qint16(-2));
    QCOMPARE(back.totalPoints, 0x01020304);
    QCOMPARE(back.playerName, QStringLiteral("Zoé"));
}

void DataFileTest::beyondTheEnd()
{
    Env env;
    env.openData();
    DataFile &d = env.app->data;
    // A read past the end gives an empty record instead of failing.
    const DataRecord r20 = d.readRecord(20);
    QVERIFY(r20.playerName.isEmpty());
    QCOMPARE(r20.totalPoints, 0);
    QCOMPARE(r20.settingWord, qint16(0));
    // Updating record 11 of a nine-record file grows it to 374 bytes (11 × 34), and record 10 in
    // between is all zeros.
    d.update(11, [](DataRecord &r) { r.tableScore = 12; });
    QCOMPARE(env.dataBytes().size(), 374);
    QCOMPARE(d.readRecord(10).tableScore, qint16(0));
    d.update(14, [](DataRecord &r) { r.tableScore = 5; });
    // After record 14 the file is 476 bytes, and untouched record 12, at 11 × 34, is all zeros.
    QCOMPARE(env.dataBytes().size(), 14 * 34);
    QCOMPARE(env.dataBytes().mid(11 * 34, 34), QByteArray(34, '\0'));
}

void DataFileTest::changingOneFieldKeepsTheRest()
{
    Env env;
    // Record 4 holds a player part, a table row, a setting word and odd bytes inside the names.
    QByteArray file(306, '\0');
    QByteArray rec4 = QByteArray("Bob\0junk ", 9) + QByteArray("\x10\x00\x00\x00\x02\x00\x08\x00\x08\x00\x01\x00", 12)
                      + QByteArray(" Anne\0zz ", 9) + QByteArray("\xC8\x00\x01\x00", 4);
    file.replace(3 * 34, 34, rec4);
    // 9 * 34 - 34 + 9 is byte 9 of record 9, the start of its totalPoints field, in a record
    // outside the eight player slots.
    file[9 * 34 - 34 + 9] = 0x55; // reserved bytes of record 9
    env.writeDataFile(file);
    env.openData();
    // Toggling the sound from 1 rewrites only byte 3 × 34 + 32, record 4's setting word. The bytes
    // after "Bob" and " Anne" and the 0x55 all survive.
    env.app->shell.toggleSound();
    QByteArray after = env.dataBytes();
    QByteArray expected = file;
    expected[3 * 34 + 32] = 0; // only the setting word of record 4 changed
    QCOMPARE(after, expected);
    env.app->data.update(9, [](DataRecord &r) { r.tableScore = 300; });
    // A later update of record 9 keeps that byte too, so an update leaves the bytes it does not
    // set as they were.
    QCOMPARE(quint8(env.dataBytes()[8 * 34 + 9]), quint8(0x55));
}

void DataFileTest::switchesRewriteTheirSettingWordOnly()
{
    Env env;
    env.openData();
    // A new file starts with both switches on and both menu marks checked.
    QCOMPARE(env.app->s.soundOn, true);
    QCOMPARE(env.app->s.suggestionsOn, true);
    QVERIFY(env.app->main.get(frmMain::mnuSon).checked);
    QVERIFY(env.app->main.get(frmMain::mnuSuggere).checked);
    env.app->shell.toggleSuggestions();
    // PLOP.WAV plays because the sound is still on when the suggestions are toggled.
    QCOMPARE(env.sound.files(), QStringList{"PLOP.WAV"});
    env.app->shell.toggleSound();
    // Both words are now 0.
    QCOMPARE(quint8(env.dataBytes()[134]), quint8(0));
    QCOMPARE(quint8(env.dataBytes()[168]), quint8(0));
    // A restart reads them back.
    Env again;
    // A second Env reading those bytes starts with the sound off, both marks cleared and no file
    // for SoundId::Laser.
    again.writeDataFile(env.dataBytes());
    again.openData();
    QCOMPARE(again.app->s.soundOn, false);
    QVERIFY(!again.app->main.get(frmMain::mnuSon).checked);
    QVERIFY(!again.app->main.get(frmMain::mnuSuggere).checked);
    QVERIFY(again.app->sounds.soundFile(SoundId::Laser).isEmpty());
}

void DataFileTest::switchMarksFollowTheSession()
{
    Env env;
    env.openData();
    // A mark out of step with the switch (as a window left it) decides nothing: the switch flips
    // from the session, and the marks are drawn again from it.
    env.app->main(frmMain::mnuSon).checked = false;
    env.app->main(frmMain::mnuSuggere).checked = false;
    env.app->shell.toggleSound();
    env.app->shell.toggleSuggestions();
    QCOMPARE(env.app->s.soundOn, false);
    QCOMPARE(env.app->s.suggestionsOn, false);
    QVERIFY(!env.app->main.get(frmMain::mnuSon).checked);
    QVERIFY(!env.app->main.get(frmMain::mnuSuggere).checked);
    // The data file's words follow the session as well, and the next toggle sets both the mark and
    // the word back.
    QVERIFY(!env.app->data.soundOn());
    QVERIFY(!env.app->data.suggestionsOn());
    env.app->shell.toggleSound();
    QVERIFY(env.app->main.get(frmMain::mnuSon).checked);
    QVERIFY(env.app->data.soundOn());
}

void DataFileTest::rosterQueries()
{
    Env env;
    env.openData();
    DataFile &d = env.app->data;
    // The argument counts players from the first one. With none, best is 1 and worst 384. With
    // Anne alone, worst is her 140. Adding Léo with zeros makes the worst 0, while best stays 290
    // and the totals stay at 12 games and 2451 points.
    QCOMPARE(d.getMeilleurScore(0), 1);
    QCOMPARE(d.getPireScore(0), 384);
    env.addPlayer(1, QStringLiteral("Anne"), 2451, 12, 290, 140);
    QCOMPARE(d.getPireScore(1), 140);
    env.addPlayer(2, QStringLiteral("Léo"));
    QCOMPARE(d.getPireScore(2), 0);
    QCOMPARE(d.getMeilleurScore(2), 290);
    QCOMPARE(d.getTotalJeux(2), 12);
    QCOMPARE(d.getTotalPoints(2), 2451);
    // A count from a damaged file never reads outside the roster.
    QCOMPARE(d.getTotalJeux(300), 12);
    QCOMPARE(d.getTotalJeux(-4), 0);
}

namespace {

// A file of 14 records: two players (the second with odd bytes after its name), a best table of
// two rows, a worst table of one, sound off, suggestions on, reserved bytes in record 9.
QByteArray typedFixture()
{
    QByteArray file(14 * 34, '\0');
    // Offsets are counted inside a record, and record 1 starts at byte 0. Offsets 0, 21 and 32 are
    // the player part, the table row and the setting word.
    const auto put = [&file](int record, int offset, const QByteArray &bytes) {
        file.replace((record - 1) * 34 + offset, bytes.size(), bytes);
    };
    put(1, 0, QByteArray("Zo\xE9      ", 9) + QByteArray("\x10\x27\x00\x00\x28\x00\x2C\x01\x5A\x00\x03\x00", 12));
    put(1, 21, QByteArray("Anne     \x2C\x01", 11));
    put(1, 32, QByteArray("\x02\x00", 2));
    // Record 2's player name and table name both carry bytes after a zero. Reads must skip them
    // and writes back must keep them.
    put(2, 0, QByteArray("Bob\0junk ", 9) + QByteArray("\xFA\x00\x00\x00\x01\x00\xFA\x00\xFA\x00\x00\x00", 12));
    put(2, 21, QByteArray(" Zo\xE9\0zz  \xFA\x00", 11));
    put(2, 32, QByteArray("\x02\x00", 2));
    // Setting words: record 1 says two players, record 2 two best rows, record 3 one worst row.
    // Record 4 is left at 0 for sound off, and record 5 holds 1 for suggestions on.
    put(3, 32, QByteArray("\x01\x00", 2));
    put(5, 32, QByteArray("\x01\x00", 2));
    put(9, 9, QByteArray("\x55\x55\x55\x55", 4));
    // Record 11 holds the single worst row.
    put(11, 21, QByteArray("Bob      \x32\x00", 11));
    return file;
}

} // namespace

void DataFileTest::typedReads()
{
    Env env;
    env.writeDataFile(typedFixture());
    env.openData();
    DataFile &d = env.app->data;
    // The roster size comes from record 1's setting word.
    QCOMPARE(d.rosterSize(), 2);
    const QList<PlayerStats> roster{{QStringLiteral("Zoé"), 10000, 40, 300, 90, 3},
                                    {QStringLiteral("Bob"), 250, 1, 250, 250, 0}};
    QCOMPARE(d.roster(), roster);
    QCOMPARE(d.player(2), roster[1]);
    // Slot 3 is past the roster and slot 9 past the eight slots, and both read as empty.
    QCOMPARE(d.player(3), PlayerStats{});
    QCOMPARE(d.player(9), PlayerStats{});
    // Table names are decoded as in names, so " Zoé\0zz" reads as Zoé.
    QCOMPARE(d.table(ScoreTable::Best), (QList<TableRow>{{QStringLiteral("Anne"), 300}, {QStringLiteral("Zoé"), 250}}));
    QCOMPARE(d.table(ScoreTable::Worst), (QList<TableRow>{{QStringLiteral("Bob"), 50}}));
    QVERIFY(!d.soundOn());
    QVERIFY(d.suggestionsOn());
    // The session takes the switches as they are.
    QCOMPARE(env.app->s.soundOn, false);
    QCOMPARE(env.app->s.suggestionsOn, true);
}

void DataFileTest::typedWritesAreByteExact()
{
    Env env;
    const QByteArray file = typedFixture();
    env.writeDataFile(file);
    env.openData();
    DataFile &d = env.app->data;
    // What is read and written back unchanged leaves every byte as it was, odd ones included.
    d.setPlayer(1, d.player(1));
    d.setPlayer(2, d.player(2));
    d.setTable(ScoreTable::Best, d.table(ScoreTable::Best));
    d.setTable(ScoreTable::Worst, d.table(ScoreTable::Worst));
    d.setSoundOn(d.soundOn());
    d.setSuggestionsOn(d.suggestionsOn());
    QCOMPARE(env.dataBytes(), file);

    // Each change touches its own bytes only.
    QByteArray expected = file;
    PlayerStats bob = d.player(2);
    bob.gamesPlayed = 2;
    bob.totalPoints = 500;
    d.setPlayer(2, bob);
    // 500 is 0x01F4, hence F4 01 at bytes 9 and 10 of record 2; the 2 games go to byte 13.
    expected[34 + 9] = char(0xF4);
    expected[34 + 10] = char(0x01);
    expected[34 + 13] = 2;
    QCOMPARE(env.dataBytes(), expected);
    d.setQuinxCount(1, 4);
    // The 4 lands at byte 19, record 1's quinx count.
    expected[19] = 4;
    QCOMPARE(env.dataBytes(), expected);
    d.setTable(ScoreTable::Worst, {{QStringLiteral("Bob"), 50}, {QStringLiteral("Léo"), 60}});
    // A second worst row goes to record 12 (11 × 34 + 21), with 60 written as 3C 00, and record
    // 3's setting word becomes 2.
    expected[2 * 34 + 32] = 2;
    expected.replace(11 * 34 + 21, 11, QByteArray("L\xE9o      \x3C\x00", 11));
    QCOMPARE(env.dataBytes(), expected);
    d.setSuggestionsOn(false);
    expected[4 * 34 + 32] = 0;
    QCOMPARE(env.dataBytes(), expected);
    // Writes the name into record 3 and raises record 1's word to 3. The other fields of record 3
    // were already zero.
    d.addPlayer(3, QStringLiteral("Léo"));
    expected[32] = 3;
    expected.replace(2 * 34, 9, QByteArray("L\xE9o      ", 9));
    QCOMPARE(env.dataBytes(), expected);
    QCOMPARE(d.roster().size(), 3);
    // A slot outside the roster's eight changes nothing.
    d.setPlayer(9, bob);
    d.setQuinxCount(0, 5);
    QCOMPARE(env.dataBytes(), expected);
}

void DataFileTest::gameEndIsOneChange()
{
    Env env;
    const QByteArray file = typedFixture();
    env.writeDataFile(file);
    env.openData();
    DataFile &d = env.app->data;
    int writes = 0;
    bool refuse = true;
    // writeGate sees each step of a write. Counting Image steps counts whole-file writes, and
    // returning false makes the write fail.
    d.writeGate = [&](DataFile::WriteStep step) {
        if (step == DataFile::WriteStep::Image)
            ++writes;
        return !refuse;
    };
    GameEndChange change;
    change.slot = 2;
    change.stats = d.player(2);
    change.stats.gamesPlayed = 2;
    change.best =
        QList<TableRow>{{QStringLiteral("Anne"), 300}, {QStringLiteral("Bob"), 280}, {QStringLiteral("Zoé"), 250}};
    // A disk that refuses keeps the file whole as it was, and the whole change in memory.
    QVERIFY(!d.recordGameEnd(change));
    // The change is tried once, and nothing of it reaches the file.
    QCOMPARE(writes, 1);
    QCOMPARE(env.dataBytes(), file);
    QCOMPARE(d.player(2).gamesPlayed, qint16(2));
    QCOMPARE(d.table(ScoreTable::Best).size(), 3);
    // The next save puts all of it on disk at once.
    refuse = false;
    // One write carries the whole change: Bob's games byte, a best count of 3 in record 2's word,
    // and best rows 2 and 3 rewritten as Bob 280 (0x118, so 18 01) and Zoé 250. Record 2's old
    // table name bytes are replaced.
    QVERIFY(d.saveNow());
    QCOMPARE(writes, 2);
    QByteArray expected = file;
    expected[34 + 13] = 2;
    expected[34 + 32] = 3;
    expected.replace(34 + 21, 11, QByteArray("Bob      \x18\x01", 11));
    expected.replace(2 * 34 + 21, 11, QByteArray("Zo\xE9      \xFA\x00", 11));
    QCOMPARE(env.dataBytes(), expected);
}

void DataFileTest::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << QByteArray(100, '\0');
    QTest::newRow("not a multiple of 34") << QByteArray(307, '\x01');
    QTest::newRow("long") << QByteArray(34 * 30, '\xFF');
    QByteArray noise(34 * 20, '\0');
    // The last row is filled from a fixed linear congruential sequence seeded with 12345, so its
    // bytes are the same on every run.
    quint32 x = 12345;
    for (char &c : noise) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    QTest::newRow("random") << noise;
}

void DataFileTest::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    Env env;
    env.writeDataFile(bytes);
    env.openData();
    // Whatever the bytes, playerCount stays between 0 and 8.
    QVERIFY(env.app->s.playerCount >= 0 && env.app->s.playerCount <= 8);
    // A whole game can still be played and ended on it.
    env.app->s.currentPlayerRecord = 1;
    env.app->s.currentPlayerName = QStringLiteral("Anne");
    env.app->game.nouveauJeu();
    // Thirteen turns fill every category once, and seriesCount at 1 shows the game's end was
    // recorded.
    for (int c = 1; c <= 13; ++c)
        env.playTurn({6, 6, 6, 6, 6}, Category(c));
    QCOMPARE(env.app->game.sheet().filledCount(), 13);
    QCOMPARE(env.app->s.seriesCount, 1);
}

void DataFileTest::unwritableFolderKeepsTheGameGoing()
{
    Env env;
    // /dev/null is a file, so no folder can exist under it and the data file cannot be opened.
    env.app->s.dataFolder = QStringLiteral("/dev/null/Quinx/");
    env.openData();
    QVERIFY(!env.app->data.isOpen());
    QCOMPARE(env.app->s.playerCount, 0);
    env.app->s.currentPlayerRecord = 1;
    env.app->s.currentPlayerName = QStringLiteral("Anne");
    env.app->game.nouveauJeu();
    for (int c = 1; c <= 13; ++c)
        env.playTurn({2, 2, 2, 3, 3}, Category(c));
    QCOMPARE(env.app->s.seriesCount, 1);
    // The game still ends, and no box with "ATTENTION ***" in its title was shown.
    for (const Box &b : env.msg.boxes)
        QVERIFY2(!b.title.contains(QStringLiteral("ATTENTION ***")), qPrintable(b.title));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed for the
// Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(DataFileTest)
#include "test_datafile.moc"
