// The solver against a plain recursion over the dice, the simulated play of the computer players,
// and the cache of the table. The whole table is the one the test run made once
// (support/SolverTable.h); the sub-games below tie it to the recursion.
#include "advisor/Advisor.h"
#include "advisor/Play.h"
#include "advisor/Solver.h"
#include "advisor/TableCache.h"
#include "support/SolverTable.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace quinx::advisor;

Q_DECLARE_METATYPE(SheetState)
Q_DECLARE_METATYPE(quinx::Faces)

namespace {

// ---------------------------------------------------------------- a plain reading of the rules

using Roll = std::vector<int>; // sorted faces

int plainScore(int c, const Roll &d, const SheetState &s, bool *broken)
{
    int count[7] = {};
    int sum = 0;
    for (int f : d) {
        ++count[f];
        sum += f;
    }
    int most = 0;
    bool pair = false;
    for (int f = 1; f <= 6; ++f) {
        most = std::max(most, count[f]);
        pair = pair || count[f] == 2;
    }
    *broken = false;
    if (c <= 6)
        return c * count[c];
    switch (c) {
    case 7: return most >= 3 ? sum : 0;
    case 8: return (d == Roll{1, 2, 3, 4, 5} || d == Roll{2, 3, 4, 5, 6}) ? 30 : 0;
    case 9: return (most == 3 && pair) || most == 5 ? 30 : 0;
    case 10: return most >= 4 ? 40 : 0;
    case 11: return most == 5 ? 50 : 0;
    case 12:
        if (s.isFilled(13) && sum <= s.miniValue) {
            *broken = true;
            return -s.miniValue;
        }
        return sum;
    default:
        if (s.isFilled(12) && sum >= s.maxiValue) {
            *broken = true;
            return -s.maxiValue;
        }
        return sum;
    }
}

struct Plain {
    std::map<std::tuple<int, int, int, int>, double> memo;

    double value(const SheetState &s)
    {
        if (s.filled == kAllFilled)
            return 0;
        const auto key = std::make_tuple(int(s.filled), std::min(s.upperSubtotal, 65), s.maxiValue, s.miniValue);
        if (auto it = memo.find(key); it != memo.end())
            return it->second;
        std::map<Roll, double> final, best2, best1;
        auto finalValue = [&](const Roll &r) {
            auto it = final.find(r);
            if (it != final.end())
                return it->second;
            double best = -1e9;
            for (int c = 1; c <= 13; ++c) {
                if (s.isFilled(c))
                    continue;
                bool broken;
                int points = plainScore(c, r, s, &broken);
                SheetState n = s;
                n.filled |= bit(c);
                if (c <= 6) {
                    if (s.upperSubtotal < 65 && s.upperSubtotal + points >= 65)
                        points += 40;
                    n.upperSubtotal += c * int(std::count(r.begin(), r.end(), c));
                } else if (c >= 12) {
                    n.maxiValue = broken ? 0 : (c == 12 ? points : s.maxiValue);
                    n.miniValue = broken ? 0 : (c == 13 ? points : s.miniValue);
                }
                best = std::max(best, points + value(n));
            }
            return final[r] = best;
        };
        // Average of `then` over every way of throwing again the dice not kept.
        auto average = [](const Roll &kept, auto &&then) {
            const int m = 5 - int(kept.size());
            int ways = 1;
            for (int i = 0; i < m; ++i)
                ways *= 6;
            double total = 0;
            for (int w = 0; w < ways; ++w) {
                Roll r = kept;
                for (int i = 0, x = w; i < m; ++i, x /= 6)
                    r.push_back(x % 6 + 1);
                std::sort(r.begin(), r.end());
                total += then(r);
            }
            return total / ways;
        };
        // Best over the 32 ways of keeping some of the five dice.
        auto bestKeep = [&](const Roll &r, auto &&keepValue) {
            double best = -1e9;
            for (int mask = 0; mask < 32; ++mask) {
                Roll kept;
                for (int i = 0; i < 5; ++i)
                    if (mask & (1 << i))
                        kept.push_back(r[size_t(i)]);
                best = std::max(best, keepValue(kept));
            }
            return best;
        };
        std::map<Roll, double> keep3, keep2;
        auto keep3Value = [&](const Roll &k) {
            auto it = keep3.find(k);
            return it != keep3.end() ? it->second : keep3[k] = average(k, finalValue);
        };
        auto best2Value = [&](const Roll &r) {
            auto it = best2.find(r);
            return it != best2.end() ? it->second : best2[r] = bestKeep(r, keep3Value);
        };
        auto keep2Value = [&](const Roll &k) {
            auto it = keep2.find(k);
            return it != keep2.end() ? it->second : keep2[k] = average(k, best2Value);
        };
        auto best1Value = [&](const Roll &r) {
            auto it = best1.find(r);
            return it != best1.end() ? it->second : best1[r] = bestKeep(r, keep2Value);
        };
        const double v = average(Roll{}, best1Value);
        return memo[key] = v;
    }
};

SheetState sheet(std::initializer_list<int> free, int upper = 0, int maxi = 0, int mini = 0)
{
    SheetState s;
    s.filled = kAllFilled;
    for (int c : free)
        s.filled &= uint16_t(~bit(c));
    s.upperSubtotal = upper;
    s.maxiValue = s.isFilled(12) ? maxi : 0;
    s.miniValue = s.isFilled(13) ? mini : 0;
    return s;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
    Solver full;

private slots:
    void initTestCase()
    {
        full = quinx::test::solverTable();
        QVERIFY(full.complete());
    }

    void subGamesMatchThePlainRecursion_data()
    {
        QTest::addColumn<SheetState>("state");
        QTest::newRow("Suite alone") << sheet({8});
        QTest::newRow("the sixes, bonus at stake") << sheet({6}, 40);
        QTest::newRow("Maxi against Mini 12") << sheet({12}, 0, 0, 12);
        QTest::newRow("Mini against Maxi 25") << sheet({13}, 0, 25, 0);
        QTest::newRow("Maxi and Mini") << sheet({12, 13});
        QTest::newRow("fives and sixes, bonus at stake") << sheet({5, 6}, 50);
        QTest::newRow("Brelan and Quinx") << sheet({7, 11});
        QTest::newRow("fours, Full, Brelan, bonus won") << sheet({4, 7, 9}, 70);
        QTest::newRow("fours, Full, Brelan, bonus at stake") << sheet({4, 7, 9}, 52);
        QTest::newRow("ones, Quinx, Mini against Maxi 22") << sheet({1, 11, 13}, 30, 22, 0);
        QTest::newRow("sixes, Carré, Maxi against Mini 9") << sheet({6, 10, 12}, 40, 0, 9);
    }
    void subGamesMatchThePlainRecursion()
    {
        QFETCH(SheetState, state);
        Solver solver;
        solver.compute(state.filled, 1);
        Plain plain;
        const double expected = plain.value(state);
        QVERIFY2(std::abs(solver.value(state) - expected) < 1e-3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(solver.value(state)).arg(expected)));
        QCOMPARE(full.value(state), solver.value(state));
        // The turn the advice reads from gives the same value.
        QVERIFY(std::abs(solver.turn(state).expected - expected) < 1e-3);
    }

    void subtotalsBeyondReachAreFolded()
    {
        // With only the sixes free, 34 and 0 are both out of reach of the bonus: same value.
        QCOMPARE(full.value(sheet({6}, 34)), full.value(sheet({6}, 0)));
        QVERIFY(full.value(sheet({6}, 35)) > full.value(sheet({6}, 34)));
        QVERIFY(full.value(sheet({6}, 41)) > full.value(sheet({6}, 34)) + 1);
    }

    void choicesAfterAThrow()
    {
        const SheetState s = sheet({5, 11, 12}, 60, 0, 14);
        // Four fives after the first throw: keep the four fives and throw the last die.
        const auto list = choices(full, s, 200, Faces{5, 5, 2, 5, 5}, 1);
        QVERIFY(!list.front().enter);
        QCOMPARE(int(list.front().keep[5]), 4);
        QCOMPARE(int(list.front().keep[2]), 0);
        for (size_t i = 1; i < list.size(); ++i)
            QVERIFY(list[i - 1].expected >= list[i].expected);
        // After the third throw only the free categories are offered, entering what they give.
        const auto last = choices(full, s, 200, Faces{5, 5, 5, 5, 5}, 3);
        QCOMPARE(last.size(), size_t(3));
        QCOMPARE(last.front().category, 11);
        QVERIFY(std::abs(last.front().expected - (200 + 50 + full.value(sheet({5, 12}, 60, 0, 14)))) < 1e-9);
        // A Quinx of fives already thrown once: entering it at once is as good as anything.
        QVERIFY(choices(full, s, 200, Faces{5, 5, 5, 5, 5}, 1).front().enter);
    }

    void keepFlagsPreferTheDiceAlreadyKept()
    {
        DiceCounts twoFives{};
        twoFives[5] = 2;
        QCOMPARE(keepFlags(Faces{5, 1, 5, 5, 2}, twoFives, DiceFlags{false, false, true, true, false}),
                 (DiceFlags{false, false, true, true, false}));
        QCOMPARE(keepFlags(Faces{5, 1, 5, 5, 2}, twoFives), (DiceFlags{true, false, true, false, false}));
    }

    void optimalPlayScoresWhatTheTableSays()
    {
        const double expected = full.expectedScore();
        const Summary s = simulate(full, Level::Master, 3000, 7);
        const double error = s.deviation / std::sqrt(double(s.games));
        QVERIFY2(
            std::abs(s.mean - expected) < 3 * error,
            qPrintable(QStringLiteral("mean %1, expected %2, standard error %3").arg(s.mean).arg(expected).arg(error)));
    }

    void levelsOfTheComputerPlayers()
    {
        const double master = full.expectedScore();
        const Summary skilled = simulate(full, Level::Skilled, 3000, 11);
        const Summary beginner = simulate(full, Level::Beginner, 3000, 13);
        QVERIFY2(master - skilled.mean > 15 && master - skilled.mean < 25, qPrintable(QString::number(skilled.mean)));
        QVERIFY2(beginner.mean > 170 && beginner.mean < 190, qPrintable(QString::number(beginner.mean)));
        // The same seed plays the same games.
        QCOMPARE(simulate(full, Level::Skilled, 50, 5).mean, simulate(full, Level::Skilled, 50, 5).mean);
    }

    void beginnerEntersAMadeCombination_data()
    {
        QTest::addColumn<SheetState>("state");
        QTest::addColumn<Faces>("faces");
        QTest::addColumn<int>("category"); // 0: throws again, keeping the most frequent face
        QTest::addColumn<int>("kept");
        const SheetState empty;
        QTest::newRow("a Suite at the first throw") << empty << Faces{1, 5, 3, 2, 4} << 8 << 0;
        QTest::newRow("the high Suite") << empty << Faces{6, 2, 5, 3, 4} << 8 << 0;
        QTest::newRow("a Full") << empty << Faces{2, 5, 2, 5, 5} << 9 << 0;
        QTest::newRow("a Carré") << empty << Faces{3, 3, 6, 3, 3} << 10 << 0;
        QTest::newRow("a Quinx, not its Carré nor its Full") << empty << Faces{4, 4, 4, 4, 4} << 11 << 0;
        QTest::newRow("a Carré, the Quinx taken")
            << sheet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) << Faces{4, 4, 4, 4, 4} << 10 << 0;
        QTest::newRow("a Suite already taken")
            << sheet({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) << Faces{1, 5, 3, 2, 4} << 0 << 1;
        QTest::newRow("a Full already taken")
            << sheet({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) << Faces{6, 2, 6, 2, 6} << 0 << 3;
        QTest::newRow("nothing made") << empty << Faces{1, 5, 5, 2, 4} << 0 << 2;
    }
    void beginnerEntersAMadeCombination()
    {
        QFETCH(SheetState, state);
        QFETCH(Faces, faces);
        QFETCH(int, category);
        QFETCH(int, kept);
        Player beginner(full, Level::Beginner, 1);
        for (int throwsDone = 1; throwsDone <= 2; ++throwsDone) {
            beginner.startTurn(state, 0);
            const Choice ch = beginner.decide(faces, throwsDone);
            QCOMPARE(ch.enter, category != 0);
            if (ch.enter) {
                QCOMPARE(ch.category, category);
            } else {
                int count = 0;
                for (int f = 1; f <= 6; ++f)
                    count += ch.keep[f];
                QCOMPARE(count, kept);
            }
        }
    }

    void analysisOfAPlayedGame()
    {
        // A game where every turn enters the first throw's dice in the next category, in order.
        quinx::GameRecord game;
        SeededDice dice(3);
        for (int c = 1; c <= 13; ++c) {
            quinx::TurnRecord t;
            quinx::ThrowRecord first;
            for (int &x : first.faces)
                x = dice.roll();
            t.throws.push_back(first);
            t.category = quinx::Category(c);
            game.turns.push_back(t);
        }
        // The last turn throws twice, keeping the first two dice.
        quinx::ThrowRecord again = game.turns.back().throws.front();
        again.faces[2] = again.faces[3] = again.faces[4] = 6;
        again.keptBefore = DiceFlags{true, true, false, false, false};
        game.turns.back().throws.push_back(again);
        const Analysis a = analyse(full, game);
        QCOMPARE(a.decisions.size(), size_t(14));
        QCOMPARE(a.decisions.back().throwsDone, 2);
        QVERIFY(!a.decisions[12].played.enter);
        double losses = 0;
        for (const Decision &d : a.decisions) {
            QVERIFY(d.loss >= 0);
            QVERIFY(std::abs(d.best.expected - d.played.expected - d.loss) < 1e-9);
            losses += d.loss;
        }
        QVERIFY(std::abs(losses - a.totalLoss) < 1e-9);
        QVERIFY(a.totalLoss > 10); // entering blindly in order costs plenty
        // Final score from the rules themselves.
        SheetState s;
        int total = 0;
        for (const quinx::TurnRecord &t : game.turns) {
            const Entry e = enter(s, quinx::number(*t.category), countsOf(t.throws.back().faces));
            total += e.points;
            s = e.next;
        }
        QCOMPARE(a.finalScore, total);
        QVERIFY(std::abs(a.luck() - (total - (full.expectedScore() - a.totalLoss))) < 1e-9);
    }

    void advisorComputesInTheBackgroundThenReadsItsCache()
    {
        // Computing the whole table to its end and writing the file is the test run's own setup
        // (tests/solver_table.cpp, through an Advisor); here it starts and is left unfinished.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cache/solver.bin"));
        {
            Advisor advisor;
            advisor.setCachePath(path);
            QSignalSpy progress(&advisor, &Advisor::progress);
            advisor.prepare();
            QVERIFY(!advisor.isReady()); // the caller goes on meanwhile
            QTRY_VERIFY_WITH_TIMEOUT(progress.size() > 2, 60000);
            QVERIFY(!advisor.isReady());
        }
        QVERIFY(!QFile::exists(path)); // an unfinished table is never written
        QVERIFY(cache::save(full, path));
        Advisor again;
        again.setCachePath(path);
        QSignalSpy ready(&again, &Advisor::ready);
        again.prepare();
        QVERIFY(ready.wait(5000));
        QVERIFY(std::ranges::equal(again.solver().table(), full.table()));
        QCOMPARE(again.solver().expectedScore(), full.expectedScore());
    }

    void cacheIsTrustedOnlyWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("solver.bin"));
        {
            Solver fresh;
            QVERIFY(!cache::load(fresh, path)); // missing
            QVERIFY(cache::save(full, path));
            QVERIFY(cache::load(fresh, path));
            QVERIFY(std::ranges::equal(fresh.table(), full.table()));
            QVERIFY(fresh.complete());
            // Writing the file again leaves whole the table read from the old one.
            QVERIFY(cache::save(full, path));
            QVERIFY(std::ranges::equal(fresh.table(), full.table()));
        }

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        auto trusted = [&](const QByteArray &bytes) {
            QFile w(path);
            w.open(QIODevice::WriteOnly | QIODevice::Truncate);
            w.write(bytes);
            w.close();
            Solver s;
            return cache::load(s, path);
        };
        QVERIFY(trusted(good));
        QVERIFY(!trusted(good.left(good.size() - 8))); // truncated
        QVERIFY(!trusted(good + QByteArray(8, '\0'))); // too long
        QByteArray version = good;
        version[8] = char(version[8] + 1);
        QVERIFY(!trusted(version)); // another version
        QByteArray damaged = good;
        damaged[1000] = char(damaged[1000] ^ 0x10);
        QVERIFY(!trusted(damaged));      // wrong checksum
        QVERIFY(!trusted(QByteArray())); // empty
    }

    // A table computed for other rules (a score changed since it was written) is never read: the
    // advisor computes the table again, and at low priority in the background, where the table of
    // the game's rules is left alone.
    void cacheOfOtherRulesIsComputedAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("solver.bin"));
        const std::uint64_t other = quinx::rulesFingerprint() ^ 0x10;
        QVERIFY(cache::save(full, path, other));
        Solver s;
        QVERIFY(!cache::load(s, path));
        QVERIFY(!cache::matches(path));
        QVERIFY(cache::load(s, path, other) && cache::matches(path, other)); // what was written is whole
        {
            Advisor stale;
            stale.setCachePath(path);
            QSignalSpy progress(&stale, &Advisor::progress);
            QVERIFY(stale.prepareInBackground());
            QVERIFY(stale.isStarted() && !stale.isReady());
            QTRY_VERIFY_WITH_TIMEOUT(progress.size() > 2, 60000); // computing, not reading
            QVERIFY(!stale.isReady());
        }
        QVERIFY(cache::save(full, path));
        QVERIFY(cache::matches(path));
        Advisor fresh;
        fresh.setCachePath(path);
        QVERIFY(!fresh.prepareInBackground());
        QVERIFY(!fresh.isStarted());
        Advisor none; // without a cache path the table is made only when asked for
        QVERIFY(!none.prepareInBackground());
        QVERIFY(!none.isStarted());
    }

    // What stands at the cache's path and cannot be used is replaced by the next table written
    // there, or the table would be computed again at every run.
    void cacheReplacesWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a table of the first format") << QStringLiteral("version 1");
        QTest::newRow("a damaged table") << QStringLiteral("damaged");
    }
    void cacheReplacesWhatItCannotUse()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("solver.bin"));
        if (what == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(cache::save(full, path));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(what == QStringLiteral("version 1") ? 8 : 5000);
            f.write(what == QStringLiteral("version 1") ? QByteArray("\x01\0\0\0", 4) : QByteArray("\xff", 1));
        }
        Solver s;
        QVERIFY(!cache::load(s, path));
        QVERIFY(cache::save(full, path));
        QVERIFY(cache::load(s, path));
        QVERIFY(std::ranges::equal(s.table(), full.table()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("solver.bin")}); // nothing left beside it
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "test_solver.moc"
