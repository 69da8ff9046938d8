// The command line of quinx-solver: numbers read whole and within their ranges, anything else
// refused with a message naming the argument, and exit status 2 from the tool itself.
#include "advisor/tool/SolverArguments.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace quinx::advisor;
using namespace quinx::advisor::tool;

// Two kinds of check: parseArguments fed word lists in-process, row by row, and the built tool run
// as a child process to see how a refusal reaches the user.
class TestSolverArguments : public QObject {
    Q_OBJECT
private slots:
    // Every row carries games 0, seed 1 and threads 2; the empty row shows these are what an empty
    // command line yields, and refused rows never reach the numeric columns.
    void readWholeAndInRange_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("refused"); // the argument the message names; empty when accepted
        QTest::addColumn<qlonglong>("games");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("threads");
        QTest::newRow("nothing") << QStringList{} << "" << 0ll << quint64(1) << 2;
        // The accepted extremes: a billion games, which the tool's message gives as the top of its
        // range, and seed 2^64 − 1, the largest unsigned 64-bit value; the level word habile is
        // accepted too.
        QTest::newRow("a simulation") << QStringList{"--simulate", "1000000000", "--seed",  "18446744073709551615",
                                                     "--threads",  "256",        "--level", "habile"}
                                      << "" << 1000000000ll << quint64(18446744073709551615ull) << 256;
        QTest::newRow("seed 0, one thread, cache, timing")
            << QStringList{"--seed", "0", "--threads", "1", "--cache", "--timing"} << "" << 0ll << quint64(0) << 1;
        // 3000000000 fits 32 unsigned bits but not a signed int; 4294967297 is 2^32 + 1, which a
        // parse cut to 32 bits would read as 1 game, so both rows must be refused by name.
        QTest::newRow("games beyond an int")
            << QStringList{"--simulate", "3000000000"} << "--simulate" << 0ll << quint64(1) << 2;
        QTest::newRow("games beyond 32 bits")
            << QStringList{"--simulate", "4294967297"} << "--simulate" << 0ll << quint64(1) << 2;
        // Trailing letters make the whole word invalid rather than reading the leading 5; the tool
        // test below uses the same word.
        QTest::newRow("games with letters after")
            << QStringList{"--simulate", "5abc"} << "--simulate" << 0ll << quint64(1) << 2;
        QTest::newRow("no game") << QStringList{"--simulate", "0"} << "--simulate" << 0ll << quint64(1) << 2;
        QTest::newRow("games below zero") << QStringList{"--simulate", "-1"} << "--simulate" << 0ll << quint64(1) << 2;
        QTest::newRow("games missing") << QStringList{"--simulate"} << "--simulate" << 0ll << quint64(1) << 2;
        QTest::newRow("seed of letters") << QStringList{"--seed", "abc"} << "--seed" << 0ll << quint64(1) << 2;
        // A seed must be bare digits: a minus, an explicit plus and 18446744073709551616, one past
        // the largest 64-bit value, are each refused.
        QTest::newRow("seed below zero") << QStringList{"--seed", "-7"} << "--seed" << 0ll << quint64(1) << 2;
        QTest::newRow("seed with a sign") << QStringList{"--seed", "+7"} << "--seed" << 0ll << quint64(1) << 2;
        QTest::newRow("seed beyond 64 bits")
            << QStringList{"--seed", "18446744073709551616"} << "--seed" << 0ll << quint64(1) << 2;
        QTest::newRow("a hundred thousand threads")
            << QStringList{"--threads", "100000"} << "--threads" << 0ll << quint64(1) << 2;
        QTest::newRow("no thread") << QStringList{"--threads", "0"} << "--threads" << 0ll << quint64(1) << 2;
        // A leading space and an empty word are refused as well, so the number is judged on the
        // whole word as given.
        QTest::newRow("threads after a space")
            << QStringList{"--threads", " 2"} << "--threads" << 0ll << quint64(1) << 2;
        QTest::newRow("empty threads") << QStringList{"--threads", ""} << "--threads" << 0ll << quint64(1) << 2;
        QTest::newRow("unknown level") << QStringList{"--level", "expert"} << "--level" << 0ll << quint64(1) << 2;
        // A valid option before an unknown one does not hide it; the message still names --fast.
        QTest::newRow("unknown option") << QStringList{"--simulate", "5", "--fast"} << "--fast" << 0ll << quint64(1)
                                        << 2;
    }
    void readWholeAndInRange()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, refused);
        // parseArguments takes standard strings, so the Qt list is converted word by word, order
        // kept.
        std::vector<std::string> list;
        for (const QString &a : args)
            list.push_back(a.toStdString());
        const SolverArguments r = parseArguments(list);
        // For a refused row only the message is checked, by substring, and it is printed on
        // failure; games, seed and threads of a refused result are not compared.
        if (!refused.isEmpty()) {
            QVERIFY2(QString::fromStdString(r.error).contains(refused), r.error.c_str());
            return;
        }
        QVERIFY2(r.error.empty(), r.error.c_str());
        // Each field is cast to its column's type so QTEST compares like with like against the
        // named column.
        QTEST(qlonglong(r.games), "games");
        QTEST(quint64(r.seed), "seed");
        QTEST(r.threads, "threads");
    }

    void toolRefusesWithStatusTwo()
    {
        // The executable is looked for in the folder named by QUINX_BUILD_DIR; when it is missing
        // or not executable the test is skipped rather than failed.
        const QString exe = qEnvironmentVariable("QUINX_BUILD_DIR") + QStringLiteral("/quinx-solver");
        if (!QFileInfo(exe).isExecutable())
            QSKIP("the tool is not built");
        QProcess tool;
        tool.start(exe, {QStringLiteral("--simulate"), QStringLiteral("5abc")});
        // Waits at most 5 s; a normal exit with code 2 tells a refusal apart from a crash or a
        // success.
        QVERIFY(tool.waitForFinished(5000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 2);
        // The refusal writes nothing to standard output; standard error quotes the argument with
        // its bad value and states the allowed range.
        QVERIFY(tool.readAllStandardOutput().isEmpty());
        const QString message = QString::fromLocal8Bit(tool.readAllStandardError());
        QVERIFY2(message.contains(QStringLiteral("--simulate: \"5abc\"")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("1 to 1000000000")));
    }
};

QTEST_GUILESS_MAIN(TestSolverArguments)
#include "test_solver_arguments.moc"
