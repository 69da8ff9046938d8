// The real program started twice: the second process does not get the single-instance lock and
// the first one keeps running undisturbed; a dead holder's lock is taken over.
#include "players/Players.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

class InstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondProcessIsRefused();
    void holderReplacedOnDiskStillRuns();
};

namespace {

qint64 lockHolder(const QString &path)
{
    qint64 pid = 0;
    QString host, app;
    QLockFile lock(path);
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

bool waitFor(const std::function<bool()> &done, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

} // namespace

void InstanceTest::secondProcessIsRefused()
{
    const QString exe = qEnvironmentVariable("QUINX_BUILD_DIR") + QStringLiteral("/quinx");
    if (!QFileInfo(exe).isExecutable())
        QSKIP("the program is not built");
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString lockPath = home.path() + "/Quinx/" + quinx::Players::lockName();
    const QString dataPath = home.path() + "/Quinx/quinx.qxz";

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(exe, {});
    QVERIFY(first.waitForStarted());
    QVERIFY(waitFor([&] { return lockHolder(lockPath) == first.processId() && QFileInfo::exists(dataPath); }));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(exe, {});
    QVERIFY(second.waitForStarted());
    // The second process stops at its refusal box: it never takes the lock and never ends the first.
    QTest::qWait(1500);
    QCOMPARE(second.state(), QProcess::Running);
    QCOMPARE(lockHolder(lockPath), first.processId());
    QCOMPARE(first.state(), QProcess::Running);
    second.kill();
    QVERIFY(second.waitForFinished());
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(lockHolder(lockPath), first.processId());

    // A holder that died leaves a lock that the next start takes over.
    first.kill();
    QVERIFY(first.waitForFinished());
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(exe, {});
    QVERIFY(third.waitForStarted());
    QVERIFY(waitFor([&] { return lockHolder(lockPath) == third.processId(); }));
    third.kill();
    QVERIFY(third.waitForFinished());
}

// A game still running from a program file that was replaced meanwhile (an upgrade or a rebuild
// while it runs) holds the lock as surely as any other.
void InstanceTest::holderReplacedOnDiskStillRuns()
{
    QTemporaryDir dir;
    // A process that runs "this program" from a file that is then removed.
    const QString exe = dir.path() + '/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), exe));
    QProcess holder;
    holder.start(exe, {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    QVERIFY(QFile::remove(exe));

    // Its lock file: one of ours with its process number in place of ours.
    const QString lockPath = dir.path() + QStringLiteral("/held.lock");
    QByteArray info;
    {
        QLockFile mine(dir.path() + QStringLiteral("/mine.lock"));
        QVERIFY(mine.tryLock(0));
        QFile f(dir.path() + QStringLiteral("/mine.lock"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        info = f.readAll();
    }
    info = QByteArray::number(holder.processId()) + info.mid(info.indexOf('\n'));
    QFile held(lockPath);
    QVERIFY(held.open(QIODevice::WriteOnly));
    held.write(info);
    held.close();

    QVERIFY(quinx::Players::lockHolderAlive(lockPath));
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(!quinx::Players::lockHolderAlive(lockPath));
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "test_players_instance.moc"
