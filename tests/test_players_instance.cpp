// The real program started twice: the second process does not get the single-instance lock and
// the first one keeps running undisturbed; a dead holder's lock is taken over.
#include "players/Players.h"

#include <QDir>
#include <QElapsedTimer>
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

QTEST_GUILESS_MAIN(InstanceTest)
#include "test_players_instance.moc"
