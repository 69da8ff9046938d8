// The data file: records byte for byte, names in Windows-1252, creation, reset, damaged files.
#include "support/Fakes.h"

#include <QFile>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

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
    void rosterQueries();
    void damagedFiles_data();
    void damagedFiles();
    void unwritableFolderKeepsTheGameGoing();
};

void DataFileTest::newFileIs306Bytes()
{
    Env env;
    QVERIFY(env.app->data.openOrCreate(env.dataPath()));
    const QByteArray b = env.dataBytes();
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
    const DataRecord r20 = d.readRecord(20);
    QVERIFY(r20.playerName.isEmpty());
    QCOMPARE(r20.totalPoints, 0);
    QCOMPARE(r20.settingWord, qint16(0));
    d.update(11, [](DataRecord &r) { r.tableScore = 12; });
    QCOMPARE(env.dataBytes().size(), 374);
    QCOMPARE(d.readRecord(10).tableScore, qint16(0));
    d.update(14, [](DataRecord &r) { r.tableScore = 5; });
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
    file[9 * 34 - 34 + 9] = 0x55; // reserved bytes of record 9
    env.writeDataFile(file);
    env.openData();
    env.app->shell.toggleSound();
    QByteArray after = env.dataBytes();
    QByteArray expected = file;
    expected[3 * 34 + 32] = 0; // only the setting word of record 4 changed
    QCOMPARE(after, expected);
    env.app->data.update(9, [](DataRecord &r) { r.tableScore = 300; });
    QCOMPARE(quint8(env.dataBytes()[8 * 34 + 9]), quint8(0x55));
}

void DataFileTest::switchesRewriteTheirSettingWordOnly()
{
    Env env;
    env.openData();
    QCOMPARE(env.app->s.soundOn, 1);
    QCOMPARE(env.app->s.suggestionsOn, 1);
    QVERIFY(env.app->main.get("mnuSon").checked);
    QVERIFY(env.app->main.get("mnuSuggere").checked);
    env.app->shell.toggleSuggestions();
    QCOMPARE(env.sound.files(), QStringList{"PLOP.WAV"});
    env.app->shell.toggleSound();
    QCOMPARE(quint8(env.dataBytes()[134]), quint8(0));
    QCOMPARE(quint8(env.dataBytes()[168]), quint8(0));
    // A restart reads them back.
    Env again;
    again.writeDataFile(env.dataBytes());
    again.openData();
    QCOMPARE(again.app->s.soundOn, 0);
    QVERIFY(!again.app->main.get("mnuSon").checked);
    QVERIFY(!again.app->main.get("mnuSuggere").checked);
    QVERIFY(again.app->sounds.soundFile(SoundId::Laser).isEmpty());
}

void DataFileTest::rosterQueries()
{
    Env env;
    env.openData();
    DataFile &d = env.app->data;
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

void DataFileTest::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << QByteArray(100, '\0');
    QTest::newRow("not a multiple of 34") << QByteArray(307, '\x01');
    QTest::newRow("long") << QByteArray(34 * 30, '\xFF');
    QByteArray noise(34 * 20, '\0');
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
    QVERIFY(env.app->s.playerCount >= 0 && env.app->s.playerCount <= 8);
    // A whole game can still be played and ended on it.
    env.app->s.currentPlayerRecord = 1;
    env.app->s.currentPlayerName = QStringLiteral("Anne");
    env.app->game.nouveauJeu();
    for (int c = 1; c <= 13; ++c)
        env.playTurn({6, 6, 6, 6, 6}, Category(c));
    QCOMPARE(env.app->game.sheet.filledCount(), 13);
    QCOMPARE(env.app->s.seriesCount, 1);
}

void DataFileTest::unwritableFolderKeepsTheGameGoing()
{
    Env env;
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
    for (const Box &b : env.msg.boxes)
        QVERIFY2(!b.title.contains(QStringLiteral("ATTENTION ***")), qPrintable(b.title));
}

QTEST_GUILESS_MAIN(DataFileTest)
#include "test_datafile.moc"
