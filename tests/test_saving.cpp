// Saving through disk faults: whole runs on a full disk, a disk that fills up in the middle of a
// run, a read-only folder, a quit with changes still pending and what an interrupted save left
// behind. Each case looks at the file byte for byte and at what the player is shown.
#include "engine/ui/MainNames.h"
#include "players/ui/NomNames.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

const QString kFull =
    QStringLiteral("Le disque est plein : tes scores ne sont pas encore enregistrés. Le jeu réessaie tout seul.");
const QString kReadOnly =
    QStringLiteral("Le dossier des scores est en lecture seule : rien ne sera enregistré pendant cette séance de jeu.");
const QString kSaved = QStringLiteral("Tout est de nouveau enregistré.");

// How the disk refuses: a real file size limit (a full disk as the system reports it) or the
// data file's gate.
enum class Way { SizeLimit, Gate };

// A disk that refuses every save while it is on.
struct Fault {
    Fault(Env &env, Way way, SaveProblem as = SaveProblem::DiskFull) : m_env(env), m_way(way)
    {
        env.app->data.gateRefusal = as;
    }
    void on()
    {
        if (m_way == Way::SizeLimit) {
            m_limit = std::make_unique<FileSizeLimit>(50); // the lock file does not fit either
            QVERIFY(m_limit->ok);
        } else {
            m_env.app->data.writeGate = [](DataFile::WriteStep) { return false; };
        }
    }
    void off()
    {
        m_limit.reset();
        m_env.app->data.writeGate = nullptr;
    }
    ~Fault() { off(); }
    Env &m_env;
    Way m_way;
    std::unique_ptr<FileSizeLimit> m_limit;
};

// A player's whole game, every turn the same throw.
void playWholeGame(Env &env, int firstTurn = 1, int lastTurn = 13)
{
    for (int cat = firstTurn; cat <= lastTurn; ++cat)
        env.playTurn({2, 2, 2, 3, 3}, Category(cat));
}

// A new player from the selection window, and their first game played to its end.
void newPlayerPlays(Env &env, const QString &name)
{
    env.app->players.clickNewPlayer();
    env.app->players.inscTextChanged(name);
    env.app->players.clickOK();
    playWholeGame(env);
}

// A data file with Anne on the roster, as a run before this one left it.
void fileWithAnne(Env &env)
{
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"), 400, 2, 250, 150);
    env.app->data.close();
}

// The line of each window.
QString gameLine(Env &env) { return env.app->main.text(frmMain::etiSauvegarde); }
QString selectionLine(Env &env) { return env.app->players.nom.text(frmNom::etiSauvegarde); }

// What the program holds, record after record, as the file would hold it.
QByteArray memoryImage(Env &env, int bytes)
{
    QByteArray image;
    for (int n = 1; n * DataRecord::Size <= bytes; ++n)
        image += env.app->data.readRecord(n).toBytes();
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class SavingTest : public QObject {
    Q_OBJECT
private slots:
    void fullAtFirstStartThenRoom_data();
    void fullAtFirstStartThenRoom();
    void fullInTheMiddleThenRoom_data();
    void fullInTheMiddleThenRoom();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void quitWithChangesPending_data();
    void quitWithChangesPending();
    void leftoversOfAnInterruptedSave();
};

void SavingTest::fullAtFirstStartThenRoom_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("file size limit") << Way::SizeLimit;
    QTest::newRow("refused writes") << Way::Gate;
}

void SavingTest::fullAtFirstStartThenRoom()
{
    QFETCH(Way, way);
    // The same run on a disk with room.
    QByteArray expected;
    QStringList boxesExpected;
    {
        Env ref;
        QVERIFY(ref.app->players.startProgram());
        newPlayerPlays(ref, QStringLiteral("Zoé"));
        expected = ref.dataBytes();
        boxesExpected = ref.msg.titles();
    }
    QCOMPARE(expected.size(), 374); // the new file and the first row of the worst table

    Env env;
    Fault full(env, way);
    full.on();
    QVERIFY(env.app->players.startProgram());
    // Told at once, in the selection window; nothing is on disk.
    QCOMPARE(selectionLine(env), kFull);
    QVERIFY(!QFile::exists(env.dataPath()));
    newPlayerPlays(env, QStringLiteral("Zoé"));
    QCOMPARE(env.app->s.seriesCount, 1);
    QCOMPARE(gameLine(env), kFull);
    QVERIFY(!QFile::exists(env.dataPath()));
    QCOMPARE(env.msg.titles(), boxesExpected); // no box for the saving
    QVERIFY(env.app->saving.retrying());
    const QString lock = env.app->s.dataFolder + Players::lockName();
    QCOMPARE(QFile::exists(lock), way == Way::Gate);

    // Room again: the timer's next attempt puts the whole run on disk, with nothing from the player,
    // and the single-instance lock is taken at last.
    full.off();
    env.app->saving.retry();
    QCOMPARE(env.dataBytes(), expected);
    QVERIFY(!env.app->saving.retrying());
    QCOMPARE(gameLine(env), kSaved);
    QCOMPARE(selectionLine(env), kSaved);
    QVERIFY(QFile::exists(lock));
    QCOMPARE(QDir(env.app->s.dataFolder).entryList({DataFile::fileName() + '*'}, QDir::Files),
             QStringList{DataFile::fileName()});
}

void SavingTest::fullInTheMiddleThenRoom_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("file size limit") << Way::SizeLimit;
    QTest::newRow("refused writes") << Way::Gate;
}

void SavingTest::fullInTheMiddleThenRoom()
{
    QFETCH(Way, way);
    // Half a game, then the disk fills: the end of the game, the sound switch and a new player.
    const auto run = [](Env &env, Fault *full) {
        fileWithAnne(env);
        QVERIFY(env.app->players.startProgram());
        env.app->players.clickNom(1);
        playWholeGame(env, 1, 6);
        if (full)
            full->on();
        playWholeGame(env, 7, 13);
        env.app->shell.toggleSound();
        env.app->players.newPlayerCommand();
        env.app->players.inscTextChanged(QStringLiteral("Bob"));
        env.app->players.clickOK();
    };
    QByteArray expected;
    QStringList boxesExpected;
    {
        Env ref;
        run(ref, nullptr);
        expected = ref.dataBytes();
        boxesExpected = ref.msg.titles();
    }

    Env env;
    Fault full(env, way);
    QByteArray before;
    {
        Env ref;
        fileWithAnne(ref);
        before = ref.dataBytes();
    }
    QSignalSpy told(&env.app->saving, &Saving::noticeChanged);
    run(env, &full);
    // The file is the one before the disk filled; the game holds everything; the player was told,
    // once for all the failed saves.
    QCOMPARE(told.count(), 1);
    QCOMPARE(env.dataBytes(), before);
    QCOMPARE(memoryImage(env, expected.size()), expected);
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Bob"));
    QCOMPARE(gameLine(env), kFull);
    QCOMPARE(env.msg.titles(), boxesExpected);

    full.off();
    env.app->saving.retry();
    // Memory and file agree again.
    QCOMPARE(env.dataBytes(), expected);
    QCOMPARE(memoryImage(env, expected.size()), env.dataBytes());
    QCOMPARE(gameLine(env), kSaved);
    QCOMPARE(told.count(), 2);
}

void SavingTest::readOnlyFolder_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("with a file") << true;
    QTest::newRow("without a file") << false;
}

void SavingTest::readOnlyFolder()
{
    QFETCH(bool, withFile);
    Env env;
    if (withFile)
        fileWithAnne(env);
    const QByteArray before = env.dataBytes();
    // Root writes in a folder whatever its mode: the gate stands for a read-only mount.
    Fault readOnly(env, Way::Gate, SaveProblem::ReadOnly);
    readOnly.on();
    QVERIFY(env.app->players.startProgram());
    // Said at the start, before anything is played.
    QCOMPARE(selectionLine(env), kReadOnly);
    if (withFile) {
        env.app->players.clickNom(1);
        playWholeGame(env);
        env.app->shell.toggleSound();
    } else {
        newPlayerPlays(env, QStringLiteral("Zoé"));
    }
    QCOMPARE(env.app->s.seriesCount, 1);
    // Nothing written, nothing claimed.
    QCOMPARE(gameLine(env), kReadOnly);
    QCOMPARE(selectionLine(env), kReadOnly);
    QCOMPARE(env.dataBytes(), before);
    QCOMPARE(QFile::exists(env.dataPath()), withFile);
    QVERIFY(env.app->data.hasPending());
}

void SavingTest::quitWithChangesPending_data()
{
    QTest::addColumn<bool>("tryAgain");      // the answer to the box
    QTest::addColumn<bool>("fromSelection"); // "Quitter" of the selection window, else the game window
    QTest::newRow("quit anyway") << false << false;
    QTest::newRow("try again, with room") << true << false;
    QTest::newRow("quit anyway, from the selection window") << false << true;
}

void SavingTest::quitWithChangesPending()
{
    QFETCH(bool, tryAgain);
    QFETCH(bool, fromSelection);
    QByteArray expected;
    {
        Env ref;
        fileWithAnne(ref);
        QVERIFY(ref.app->players.startProgram());
        ref.app->players.clickNom(1);
        playWholeGame(ref);
        expected = ref.dataBytes();
    }
    Env env;
    fileWithAnne(env);
    const QByteArray before = env.dataBytes();
    QVERIFY(env.app->players.startProgram());
    env.app->players.clickNom(1);
    // Saving fails from the end of the game on; with room back, only after the box's first attempt.
    bool full = true;
    int refusedAtQuit = tryAgain ? 1 : 1000;
    env.app->data.writeGate = [&](DataFile::WriteStep) {
        if (full)
            return false;
        return refusedAtQuit-- <= 0;
    };
    playWholeGame(env);
    QCOMPARE(env.dataBytes(), before);
    full = false;
    const int boxesBefore = env.msg.boxes.size();
    env.msg.answers = {tryAgain, false};
    if (fromSelection) {
        env.app->players.openForChoice();
        env.app->players.clickExit();
    } else {
        QVERIFY(env.app->shell.queryUnload());
    }
    QCOMPARE(env.msg.boxes.size(), boxesBefore + 1);
    const Box &box = env.msg.boxes.last();
    QCOMPARE(box.title, QStringLiteral("   Scores non enregistrés !"));
    QCOMPARE(box.text, QStringLiteral("Le jeu n'a pas pu enregistrer la dernière partie terminée : le disque est "
                                      "plein.\r\n\r\nSi tu quittes maintenant, ce sera perdu.\r\n\r\nVeux-tu "
                                      "réessayer d'enregistrer ? (Non : quitter quand même)"));
    QCOMPARE(box.icon, BoxIcon::Warning);
    QVERIFY(box.question);
    QCOMPARE(env.dataBytes(), tryAgain ? expected : before);
}

void SavingTest::leftoversOfAnInterruptedSave()
{
    Env env;
    fileWithAnne(env);
    const QByteArray before = env.dataBytes();
    const QString folder = env.app->s.dataFolder;
    const QStringList ours{QStringLiteral("quinx.qxz.Ab12Cd"), QStringLiteral("quinx.qxz.x9Y8z7")};
    const QStringList others{QStringLiteral("notes.txt.Ab12Cd"), QStringLiteral("quinx.qxz.old"),
                             QStringLiteral("quinx.qxz.Ab12Cd7"), QStringLiteral("quinx.qxz.Ab-2Cd")};
    for (const QString &name : ours + others) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before.left(100)); // cut short, as a kill between the write and the rename leaves it
    }
    QVERIFY(env.app->players.startProgram());
    QStringList left = QDir(folder).entryList(QDir::Files);
    QStringList expected = others + QStringList{DataFile::fileName(), Players::lockName()};
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(env.dataBytes(), before);
    QCOMPARE(selectionLine(env), QString());
}

QTEST_GUILESS_MAIN(SavingTest)
#include "test_saving.moc"
