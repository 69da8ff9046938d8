// Setup of the tests that read the solver's table: the game's advisor computes the whole table in
// the background, as on a first request for advice, and writes its cache file (in the user's cache
// folder: ctest points XDG_CACHE_HOME under the build tree). Fails when the table is not made, its
// progress not shown to the end, or the file not written.
#include "advisor/Advisor.h"
#include "advisor/TableCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace quinx::advisor;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quinx"));
    const QString path = cache::defaultPath();
    QFile::remove(path); // computed once per run, never left over from an earlier build
    Advisor advisor;
    advisor.setCachePath(path);
    int lastPercent = -1;
    QObject::connect(&advisor, &Advisor::progress, [&](int percent) { lastPercent = percent; });
    QObject::connect(&advisor, &Advisor::ready, &app, &QCoreApplication::quit);
    QTimer::singleShot(600000, &app, [&] { app.exit(1); });
    advisor.prepare();
    if (app.exec() != 0 || !advisor.isReady() || lastPercent != 100) {
        std::fprintf(stderr, "solver_table: the table was not made\n");
        return 1;
    }
    Solver check;
    if (!cache::load(check, path)) {
        std::fprintf(stderr, "solver_table: no table in %s\n", qPrintable(path));
        return 1;
    }
    std::printf("solver table: %s (expected %.3f)\n", qPrintable(path), check.expectedScore());
    return 0;
}
