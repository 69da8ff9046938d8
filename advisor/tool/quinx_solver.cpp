// quinx-solver: prints what the game's solver computes (--help says how to call it).
//   quinx-solver                         builds the table; prints its build time, peak memory and,
//                                        on the last line, the expected final score of an empty sheet
//   quinx-solver --simulate N --seed S [--level maitre|habile|debutant]
//                                        plays N games with seeded dice; prints their mean and
//                                        standard deviation
//   --threads T                          workers for the table (default 2)
//   --cache                              reads the table from the game's cache (and writes it there)
//   --timing                             also times the first read of the table from a cache file,
//                                        each in a fresh process (--first-read), and one piece of
//                                        advice (every choice after a throw, with values)
#include "advisor/Play.h"
#include "advisor/TableCache.h"
#include "advisor/tool/SolverArguments.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace quinx::advisor;

namespace {

constexpr char kFirstReadLine[] = "first read of the table:";

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Reads the table from a cache file once, as the game does once per run: what it costs a fresh
// process. 1 when the file cannot be trusted.
int firstRead(const QString &path)
{
    Solver solver;
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = cache::load(solver, path);
    const double ms = millisecondsSince(start);
    if (!loaded) {
        std::fprintf(stderr, "quinx-solver: --first-read: no trusted table in \"%s\"\n", qPrintable(path));
        return 1;
    }
    std::printf("%s %.2f ms\n", kFirstReadLine, ms);
    return 0;
}

// Times what the game does with a table: reading it from a cache file (the first read of a fresh
// process: a second read in the same process finds everything warm, which a run of the game never
// does), and one piece of advice on states met in games played by the table.
void printTimings(const Solver &solver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("solver.bin"));
    cache::save(solver, path);
    std::vector<double> loads;
    for (int i = 0; i < 7; ++i) {
        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-read"), path});
        if (!fresh.waitForFinished(60000) || fresh.exitCode() != 0)
            continue;
        const QByteArray out = fresh.readAllStandardOutput();
        if (out.startsWith(kFirstReadLine))
            loads.push_back(out.mid(int(sizeof kFirstReadLine)).trimmed().split(' ').front().toDouble());
    }
    if (loads.empty())
        std::printf("table read from cache in: not measured (no fresh process read it)\n");
    else
        std::printf("table read from cache in: %.1f ms (first read in a fresh process, median of %zu)\n", median(loads),
                    loads.size());

    SeededDice dice(1);
    std::vector<double> advice;
    for (int game = 0; game < 20; ++game) {
        playGame(dice, [&](const SheetState &s, int total, const Faces &faces, int throwsDone) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<Choice> list = choices(solver, s, total, faces, throwsDone);
            advice.push_back(millisecondsSince(start));
            return list.front();
        });
    }
    std::printf("one piece of advice in: %.3f ms (median of %zu, slowest %.3f ms)\n", median(advice), advice.size(),
                *std::max_element(advice.begin(), advice.end()));
}

double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quinx"));
    const tool::SolverArguments a = tool::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!a.error.empty()) {
        std::fprintf(stderr, "quinx-solver: %s\n(quinx-solver --help lists the options and their ranges)\n",
                     a.error.c_str());
        return 2;
    }
    if (a.help) {
        std::printf("%s", tool::usage().c_str());
        return 0;
    }
    if (!a.firstRead.isEmpty())
        return firstRead(a.firstRead);

    Solver solver;
    const auto start = std::chrono::steady_clock::now();
    const bool fromCache = a.useCache && cache::load(solver, cache::defaultPath());
    if (!fromCache && (a.games == 0 || a.level != Level::Beginner)) {
        solver.compute(0, a.threads);
        if (a.useCache)
            cache::save(solver, cache::defaultPath());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (a.games > 0) {
        const Summary s = simulate(solver, a.level, int(a.games), a.seed);
        std::printf("games: %d\nmean: %.3f\nstandard deviation: %.3f\n", s.games, s.mean, s.deviation);
        return 0;
    }
    std::printf("states: %zu\n", solver.stateCount());
    std::printf("table %s in: %.3f s (%d threads)\n", fromCache ? "read" : "built", seconds, a.threads);
    std::printf("peak memory: %.1f MiB\n", peakMiB());
    if (a.timing)
        printTimings(solver);
    std::printf("expected: %.3f\n", solver.expectedScore());
    return 0;
}
