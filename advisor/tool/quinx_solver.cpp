// quinx-solver: prints what the game's solver computes.
//   quinx-solver                         builds the table; prints its build time, peak memory and,
//                                        on the last line, the expected final score of an empty sheet
//   quinx-solver --simulate N --seed S [--level maitre|habile|debutant]
//                                        plays N games with seeded dice; prints their mean and
//                                        standard deviation
//   --threads T                          workers for the table (default 2)
//   --cache                              reads the table from the game's cache (and writes it there)
//   --timing                             also times reading the table from a cache file and one
//                                        piece of advice (every choice after a throw, with values)
#include "advisor/Play.h"
#include "advisor/TableCache.h"

#include <QCoreApplication>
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

int usage()
{
    std::fprintf(stderr, "usage: quinx-solver [--threads T] [--cache] "
                         "[--timing] [--simulate N --seed S [--level maitre|habile|debutant]]\n");
    return 2;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Times what the game does with a table: reading it from a cache file, and one piece of advice
// on states met in games played by the table.
void printTimings(const Solver &solver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("solver.bin"));
    cache::save(solver, path);
    std::vector<double> loads;
    for (int i = 0; i < 7; ++i) {
        Solver fresh;
        const auto start = std::chrono::steady_clock::now();
        cache::load(fresh, path);
        loads.push_back(millisecondsSince(start));
    }
    std::printf("table read from cache in: %.1f ms (median of %zu)\n", median(loads), loads.size());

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
    long games = -1;
    unsigned long long seed = 1;
    int threads = 2;
    bool useCache = false;
    bool timing = false;
    Level level = Level::Master;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--simulate" && hasValue) {
            games = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--threads" && hasValue) {
            threads = std::atoi(argv[++i]);
        } else if (a == "--level" && hasValue) {
            const std::string l = argv[++i];
            if (l == "maitre" || l == "master")
                level = Level::Master;
            else if (l == "habile" || l == "skilled")
                level = Level::Skilled;
            else if (l == "debutant" || l == "beginner")
                level = Level::Beginner;
            else
                return usage();
        } else if (a == "--cache") {
            useCache = true;
        } else if (a == "--timing") {
            timing = true;
        } else {
            return usage();
        }
    }
    if (games == 0 || games < -1 || threads < 1)
        return usage();

    Solver solver;
    const auto start = std::chrono::steady_clock::now();
    const bool fromCache = useCache && cache::load(solver, cache::defaultPath());
    if (!fromCache && (games < 0 || level != Level::Beginner)) {
        solver.compute(0, threads);
        if (useCache)
            cache::save(solver, cache::defaultPath());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (games > 0) {
        const Summary s = simulate(solver, level, int(games), seed);
        std::printf("games: %d\nmean: %.3f\nstandard deviation: %.3f\n", s.games, s.mean, s.deviation);
        return 0;
    }
    std::printf("states: %zu\n", solver.stateCount());
    std::printf("table %s in: %.3f s (%d threads)\n", fromCache ? "read" : "built", seconds, threads);
    std::printf("peak memory: %.1f MiB\n", peakMiB());
    if (timing)
        printTimings(solver);
    std::printf("expected: %.3f\n", solver.expectedScore());
    return 0;
}
