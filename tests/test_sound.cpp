// Sound effects: the twelve files, the table and its switch, and playback that waits or not.
#include "platform/qt/QtPlatform.h"
#include "support/Fakes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {
// Builds the path of a sound file under the source tree's assets/sounds folder, from
// QUINX_SOURCE_DIR.
QString soundPath(const char *name) { return QStringLiteral(QUINX_SOURCE_DIR "/assets/sounds/") + name; }

// Reads n bytes from offset at as a little-endian unsigned number: bytes 0x10 0x27 give 0x2710 =
// 10000. Each byte goes through quint8 first so a byte above 0x7F is not sign-extended into the
// high bits; n can be at most 4.
quint32 le(const QByteArray &b, int at, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v |= quint32(quint8(b[at + i])) << (8 * i);
    return v;
}
} // namespace

// Checks the WAV files byte by byte, the sound table's on/off switch through the fakes, and real
// QtSound playback timing.
class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void files_data();
    void files();
    void tableFollowsTheSwitch();
    void soundsOfATurn();
    void silentWhenMissingOrEmpty();
    void waitingLastsTheSound();
};

void SoundTest::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxMs");
    // One row per file named by Sounds::fileNames(); durations must stay within 3000 ms, except
    // LASER.WAV and ZERO.WAV, the two that soundsOfATurn shows played with waiting, held to 350
    // and 700 ms.
    const QHash<QString, int> limits{{"LASER.WAV", 350}, {"ZERO.WAV", 700}};
    for (const char *n : Sounds::fileNames())
        QTest::newRow(n) << QString::fromLatin1(n) << limits.value(QString::fromLatin1(n), 3000);
}

void SoundTest::files()
{
    QFETCH(QString, name);
    QFETCH(int, maxMs);
    QFile f(soundPath(name.toLatin1().constData()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QVERIFY(b.startsWith("RIFF"));
    QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
    // Fixed offsets of the canonical 44-byte WAV header: format tag at 20, channel count at 22,
    // bits per sample at 34; the RIFF size at 4 counts every byte after its own 8-byte chunk
    // header.
    QCOMPARE(le(b, 20, 2), 1u);  // PCM
    QCOMPARE(le(b, 22, 2), 1u);  // mono
    QCOMPARE(le(b, 34, 2), 16u); // 16-bit
    QCOMPARE(le(b, 4, 4), quint32(b.size() - 8));
    // Duration from QtSound's own reader must be above 50 ms and within the row's limit; the value
    // is printed on failure.
    const int ms = QtSound::wavDurationMs(f.fileName());
    QVERIFY2(ms > 50 && ms <= maxMs, qPrintable(QString::number(ms)));
    // No clipping, and a quiet start and end (no click).
    int peak = 0;
    // Samples are read as signed 16-bit from byte 44, right after the header; a peak below 32000
    // keeps clear of the 32767 limit.
    for (int i = 44; i + 1 < b.size(); i += 2)
        peak = qMax(peak, qAbs(int(qint16(le(b, i, 2)))));
    QVERIFY(peak < 32000);
    // The first and last samples must be below 500 in magnitude.
    QVERIFY(qAbs(qint16(le(b, 44, 2))) < 500);
    QVERIFY(qAbs(qint16(le(b, b.size() - 2, 2))) < 500);
}

void SoundTest::tableFollowsTheSwitch()
{
    Env env;
    env.openData();
    QCOMPARE(env.app->sounds.soundFile(SoundId::Laser), QStringLiteral("LASER.WAV"));
    QCOMPARE(env.app->sounds.soundFile(SoundId::Apropos), QStringLiteral("APROPOS.WAV"));
    env.app->shell.toggleSound();
    // With sound switched off each of the twelve ids maps to an empty file name.
    for (int id = 1; id <= 12; ++id)
        QVERIFY(env.app->sounds.soundFile(SoundId(id)).isEmpty());
    QVERIFY(env.sound.calls.isEmpty()); // the switch itself plays nothing
    // joueSon still calls the player while sound is off, with an empty name; switching back on
    // restores LASER.WAV.
    env.app->joueSon(SoundId::Laser, true);
    QCOMPARE(env.sound.calls.last().file, QString());
    env.app->shell.toggleSound();
    env.app->joueSon(SoundId::Laser, true);
    QCOMPARE(env.sound.calls.last().file, QStringLiteral("LASER.WAV"));
}

void SoundTest::soundsOfATurn()
{
    Env env;
    env.startWith({"Anne"});
    env.playTurn({2, 3, 4, 5, 6}, Category::Suite);
    env.playTurn({1, 1, 2, 3, 4}, Category::Carre); // a zero confirmed
    // Two turns give four calls, and the third, index 2, is not checked here. The first,
    // LANCER.WAV, does not wait, while LASER.WAV and the confirmed zero's ZERO.WAV are waited for.
    QCOMPARE(env.sound.calls.size(), 4);
    QCOMPARE(env.sound.calls[0].file, QStringLiteral("LANCER.WAV"));
    QVERIFY(!env.sound.calls[0].wait);
    QCOMPARE(env.sound.calls[1].file, QStringLiteral("LASER.WAV"));
    QVERIFY(env.sound.calls[1].wait);
    QCOMPARE(env.sound.calls[3].file, QStringLiteral("ZERO.WAV"));
    QVERIFY(env.sound.calls[3].wait);
    // Played from the program's folder, whatever the working folder.
    QtSound real;
    QVERIFY(!real.play(env.app->s.programFolder + QStringLiteral("LASER.WAV"), true));
}

void SoundTest::silentWhenMissingOrEmpty()
{
    QtSound s;
    QElapsedTimer t;
    t.start();
    // Empty name, missing file and a file that is not WAV data each make play return false, and
    // together take under 250 ms even with wait set.
    QVERIFY(!s.play(QString(), true));
    QVERIFY(!s.play(QStringLiteral("/nonexistent/LASER.WAV"), true));
    QTemporaryFile junk;
    QVERIFY(junk.open());
    junk.write("not a sound at all");
    junk.flush();
    QVERIFY(!s.play(junk.fileName(), true));
    QVERIFY(t.elapsed() < 250); // none of them waited for anything
}

void SoundTest::waitingLastsTheSound()
{
    QtSound s;
    const QString laser = soundPath("LASER.WAV");
    const int ms = QtSound::wavDurationMs(laser);
    QElapsedTimer t;
    t.start();
    // A waited play returns no sooner than the duration wavDurationMs reports; a play without
    // waiting returns before its own sound's length has passed.
    s.play(laser, true);
    QVERIFY(t.elapsed() >= ms);
    t.restart();
    s.play(soundPath("BIGCLAP.WAV"), false); // returns at once, without waiting for 2 s
    QVERIFY(t.elapsed() < QtSound::wavDurationMs(soundPath("BIGCLAP.WAV")));
}

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
